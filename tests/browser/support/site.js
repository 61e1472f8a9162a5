// Serves the built game as the plainest web server would: below a sub-path, uncompressed, and with no type for .wasm.

import { readFile, readdir } from "node:fs/promises";
import { createServer } from "node:http";
import { extname } from "node:path";
import { gunzipSync } from "node:zlib";

const BUILD = new URL("../../../build/web/", import.meta.url);
const SUB_PATH = "/lycee/jeux/velmora/";
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".svg": "image/svg+xml" };

export function builtFile(path) {
    return readFile(new URL(path, BUILD));
}

/** Whether the site keeps a file packed by gzip, as it does most of its markup. */
export const isPacked = (body) => body[0] === 0x1f && body[1] === 0x8b;

/** A body of the built site as the game reads it, unpacked. */
export const unpack = (body) => (isPacked(body) ? gunzipSync(body) : body);

/** Every file of the built site, as {path, body}. */
export async function builtFiles() {
    const entries = await readdir(BUILD, { recursive: true, withFileTypes: true });
    const paths = entries.filter((entry) => entry.isFile()).map((entry) => `${entry.parentPath}/${entry.name}`);
    return Promise.all(paths.map(async (path) => ({ path: path.slice(BUILD.pathname.length), body: await readFile(path) })));
}

/** `files` replaces files of the site by path; null makes one missing. */
export async function serveSite(files = {}) {
    const served = [];
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, "http://localhost");
        const path = pathname.slice(SUB_PATH.length) || "index.html";
        const body = path in files ? files[path] : await builtFile(path).catch(() => null);
        if (!pathname.startsWith(SUB_PATH) || body === null) return response.writeHead(404).end();

        served.push({ path, body, at: Date.now() });
        response.setHeader("Content-Type", TYPES[extname(path)] ?? "application/octet-stream");
        response.end(body);
    });
    await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
    return {
        url: `http://127.0.0.1:${server.address().port}${SUB_PATH}`,
        served,
        close() {
            server.close();
            server.closeAllConnections();
        },
    };
}
