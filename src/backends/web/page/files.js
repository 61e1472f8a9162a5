// fetch behind the game's FilePort.

const SOUNDS_AT_ONCE = 2;
// How long the game is given to show what it has just received, or to ask for more.
const QUIET_FRAMES = 4;

/** A file that could not be had. */
export class DownloadError extends Error {
    constructor(file, cause) {
        super(`${file}: ${cause}`);
        this.file = file;
    }
}

/** Fetches a file of the game's folder, wherever that folder is hosted. */
export async function download(path) {
    const url = new URL(`../${path.split("/").map(encodeURIComponent).join("/")}`, import.meta.url);
    const response = await fetch(url).catch((error) => {
        throw new DownloadError(path, error.message);
    });
    if (!response.ok) throw new DownloadError(path, `HTTP status ${response.status}`);
    return response;
}

async function receive(path, report) {
    const response = await download(`assets/${path}`);
    // Of a compressed file, the header gives the compressed size only.
    const total = Number(response.headers.get("Content-Length"));
    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
        chunks.push(part.value);
        loaded += part.value.length;
        report.progress(loaded, Math.max(loaded, total));
    }
    const bytes = new Uint8Array(await new Blob(chunks).arrayBuffer());
    return path.endsWith(".mp3") ? bytes : unpacked(bytes);
}

/**
 * The site keeps most of its tables and drawings packed by gzip, so that even a server that compresses nothing sends
 * them small. A server may also have unpacked one on the way, so the file itself says which it is.
 */
async function unpacked(bytes) {
    if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

function transfer(path, report) {
    return receive(path, report)
        .then(
            (bytes) => report.complete(bytes),
            (error) => report.fail(error.message),
        )
        .finally(() => report.delete());
}

/** The player waits for tables and drawings, never for sounds: these come a few at a time, when the line is free. */
export class Files {
    #waitingSounds = [];
    #soundsUnderWay = 0;
    #othersUnderWay = 0;

    async read(path, report) {
        if (path.endsWith(".mp3")) {
            this.#waitingSounds.push({ path, report });
        } else {
            this.#othersUnderWay++;
            await transfer(path, report);
            for (let frame = 0; frame < QUIET_FRAMES; frame++) await new Promise(requestAnimationFrame);
            this.#othersUnderWay--;
        }
        this.#startSounds();
    }

    #startSounds() {
        while (this.#othersUnderWay === 0 && this.#soundsUnderWay < SOUNDS_AT_ONCE && this.#waitingSounds.length > 0) {
            const { path, report } = this.#waitingSounds.shift();
            this.#soundsUnderWay++;
            transfer(path, report).then(() => {
                this.#soundsUnderWay--;
                this.#startSounds();
            });
        }
    }
}
