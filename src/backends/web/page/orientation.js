// Asks for a phone held upright to be turned: across its width the stage would be drawn too small to read.

// A touch screen narrower than the stage, taller than wide. A tablet held upright still shows the stage at full size.
const UPRIGHT = matchMedia("(orientation: portrait) and (pointer: coarse) and (max-width: 649px)");

/** Tells `onTurn` whether the phone is upright, at once and at every turn. */
export function followOrientation(onTurn) {
    const tell = () => onTurn(UPRIGHT.matches);
    UPRIGHT.addEventListener("change", tell);
    tell();
}

/** Shows the hint whenever the phone is upright, from the start: while the game loads too. */
export function showTurnHint() {
    const hint = document.getElementById("turn");
    followOrientation((upright) => (hint.hidden = !upright));
}
