import { readFile } from "node:fs/promises";

import { builtFile, unpack } from "./site.js";

const schools = String(unpack(await builtFile("assets/xml/universities.xml")));

/** The files that make Telisse's medium year a short one, in which every school admits everyone. */
export const SHORT_YEAR = {
    "assets/xml/levels/Telisse_Niveau_Medium.xml": await readFile(new URL("short-year.xml", import.meta.url)),
    "assets/xml/universities.xml": schools.replace(/<requiredNote>\d+/g, "<requiredNote>0"),
};
