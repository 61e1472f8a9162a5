// The typeface, and what takes knowledge of Unicode.

const FAMILY = "Cabin";
const FILES = { 400: "Regular", 500: "Medium", 600: "SemiBold", 700: "Bold" };
// Measured at this size and scaled, so that no rounding to pixels changes where lines break.
const MEASURING_SIZE = 200;

const ruler = document.createElement("canvas").getContext("2d");
const collator = new Intl.Collator("fr-FR");

function useFont(context, size, weight) {
    context.font = `${weight} ${size}px ${FAMILY}, sans-serif`;
    context.textRendering = "geometricPrecision";
}

/** `download` fetches a file as a Response. */
export function loadFonts(download) {
    return Promise.all(
        Object.entries(FILES).map(async ([weight, style]) => {
            const file = await download(`fonts/${FAMILY}-${style}.woff2`);
            document.fonts.add(await new FontFace(FAMILY, await file.arrayBuffer(), { weight }).load());
        }),
    );
}

export function fillLine(context, line, { size, weight, letterSpacing }, x, y) {
    useFont(context, size, weight);
    if (letterSpacing === 0) return context.fillText(line, x, y);

    // Not every browser's canvas can space letters by itself.
    let before = "";
    for (const letter of line) {
        context.fillText(letter, x + text.measure(before, size, weight, letterSpacing), y);
        before += letter;
    }
}

export const text = {
    measure(line, size, weight, letterSpacing) {
        useFont(ruler, MEASURING_SIZE, weight);
        return (ruler.measureText(line).width * size) / MEASURING_SIZE + letterSpacing * [...line].length;
    },
    toLower: (line) => line.toLowerCase(),
    toUpper: (line) => line.toUpperCase(),
    collate: (a, b) => collator.compare(a, b),
};
