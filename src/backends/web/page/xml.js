// DOMParser behind the game's XmlPort. A document crosses over as one text, which is far quicker than node by node.

// XML cannot hold this character.
const SEPARATOR = "\u0001";

function flatten(element, depthLeft, fields) {
    if (depthLeft === 0) throw new Error("elements are nested too deep");
    fields.push(element.nodeName, element.attributes.length);
    for (const { name, value } of element.attributes) fields.push(name, value);

    let characters = "";
    for (const node of element.childNodes) {
        // CDATA sections are texts too.
        if (node instanceof Text) characters += node.data;
    }
    fields.push(characters, element.childElementCount);
    for (const child of element.children) flatten(child, depthLeft - 1, fields);
    return fields;
}

export const xml = {
    /** Answers {fields} or {error}. An element is: name, attribute count, names and values, text, child count, children. */
    parse(source, maxDepth) {
        try {
            const parsed = new DOMParser().parseFromString(source.replace(/^\uFEFF/, ""), "application/xml");
            const fault = parsed.querySelector("parsererror");
            if (fault) return { error: (fault.querySelector("div") ?? fault).textContent.trim() };
            return { fields: flatten(parsed.documentElement, maxDepth, []).join(SEPARATOR) };
        } catch (error) {
            return { error: error.message };
        }
    },
};
