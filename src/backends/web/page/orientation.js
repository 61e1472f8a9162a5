// Asks for a phone held upright to be turned: across its width the stage would be drawn too small to read.

// A touch screen narrower than the stage, taller than wide. A tablet held upright still shows the stage at full size.
const UPRIGHT = matchMedia("(orientation: portrait) and (pointer: coarse) and (max-width: 649px)");

/** Shows the hint while the phone is upright, and tells `onTurn` whether it is, at once and at every turn. */
export function connectOrientation(onTurn) {
    const hint = document.getElementById("turn");
    const follow = () => {
        hint.hidden = !UPRIGHT.matches;
        onTurn(UPRIGHT.matches);
    };
    UPRIGHT.addEventListener("change", follow);
    follow();
}
