// Canvas 2D behind the game's Canvas port.

import { fillLine } from "./text.js";

// In the order of the C++ enumerations.
const [MOVE, LINE, CURVE] = [0, 1, 2];
const CAPS = ["butt", "round", "square"];
const JOINS = ["miter", "round", "bevel"];

function cssColor(rgb, alpha) {
    return `rgba(${(rgb >> 16) & 255},${(rgb >> 8) & 255},${rgb & 255},${alpha})`;
}

/** A canvas element. A path is traced and a paint chosen, then they are filled, stroked or clipped to. */
export class Surface {
    #context;
    #paint = "black";
    #gradientMatrix = null;

    constructor(canvas, options) {
        this.canvas = canvas;
        this.#context = canvas.getContext("2d", options);
    }

    resize(width, height) {
        this.canvas.width = width;
        this.canvas.height = height;
    }

    save() {
        this.#context.save();
    }

    restore() {
        this.#context.restore();
    }

    setTransform(a, b, c, d, x, y) {
        this.#context.setTransform(a, b, c, d, x, y);
    }

    trace(verbs, points) {
        const context = this.#context;
        let at = 0;
        const next = () => points[at++];
        context.beginPath();
        for (const verb of verbs) {
            if (verb === MOVE) context.moveTo(next(), next());
            else if (verb === LINE) context.lineTo(next(), next());
            else if (verb === CURVE) context.bezierCurveTo(next(), next(), next(), next(), next(), next());
            else context.closePath();
        }
    }

    useColor(rgb, alpha) {
        this.#paint = cssColor(rgb, alpha);
        this.#gradientMatrix = null;
    }

    useGradient(radial, geometry, matrix, stops) {
        // The canvas throws on numbers that are not finite.
        if (![...geometry, ...stops].every(Number.isFinite)) return this.useColor(0, 0);
        const [fromX, fromY, toX, toY, radius] = geometry;
        this.#paint = radial
            ? this.#context.createRadialGradient(fromX, fromY, 0, toX, toY, Math.max(radius, 0))
            : this.#context.createLinearGradient(fromX, fromY, toX, toY);
        for (let at = 0; at < stops.length; at += 3) {
            this.#paint.addColorStop(Math.min(Math.max(stops[at], 0), 1), cssColor(stops[at + 1], stops[at + 2]));
        }
        this.#gradientMatrix = [...matrix];
    }

    clip() {
        this.#context.clip();
    }

    fill(evenOdd) {
        const context = this.#context;
        context.fillStyle = this.#paint;
        if (this.#gradientMatrix) {
            // The path is already in place, so this moves the gradient alone.
            context.save();
            context.transform(...this.#gradientMatrix);
        }
        context.fill(evenOdd ? "evenodd" : "nonzero");
        if (this.#gradientMatrix) context.restore();
    }

    stroke(width, cap, join, miterLimit, dashes) {
        const context = this.#context;
        context.strokeStyle = this.#paint;
        context.lineWidth = width;
        context.lineCap = CAPS[cap];
        context.lineJoin = JOINS[join];
        context.miterLimit = miterLimit;
        context.setLineDash([...dashes]);
        context.stroke();
    }

    drawText(text, size, weight, letterSpacing, x, y) {
        this.#context.fillStyle = this.#paint;
        fillLine(this.#context, text, { size, weight, letterSpacing }, x, y);
    }

    drawImage(image, x, y, alpha) {
        this.#inPixels((context) => {
            context.globalAlpha = alpha;
            context.drawImage(image.canvas, x, y);
        });
    }

    tint() {
        this.#inPixels((context) => {
            context.globalCompositeOperation = "source-atop";
            context.fillStyle = this.#paint;
            context.fillRect(0, 0, this.canvas.width, this.canvas.height);
        });
    }

    readRows(first, count, bytes) {
        bytes.set(this.#context.getImageData(0, first, this.canvas.width, count).data);
    }

    writePixels(bytes) {
        const clamped = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
        this.#context.putImageData(new ImageData(clamped, this.canvas.width), 0, 0);
    }

    #inPixels(draw) {
        this.#context.save();
        this.#context.resetTransform();
        draw(this.#context);
        this.#context.restore();
    }
}

export const images = {
    // Kept in ordinary memory: filters read their pixels back, and they survive the loss of the graphics card's context.
    create: () => new Surface(document.createElement("canvas"), { willReadFrequently: true }),
};
