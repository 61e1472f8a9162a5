// Records Chromium's trace while something runs, and tells where the long tasks in it spend their time.

const CATEGORIES = [
    "toplevel",
    "blink",
    "cc",
    "gpu",
    "viz",
    "devtools.timeline",
    "disabled-by-default-devtools.timeline",
    "disabled-by-default-devtools.timeline.frame",
];
const SHARES_SHOWN = 6;
const THREADS_SHOWN = 4;

/** Traces while `run` runs, and answers the trace's events. */
export async function traceDuring(devtools, run) {
    await devtools.send("Tracing.start", {
        transferMode: "ReturnAsStream",
        traceConfig: { includedCategories: CATEGORIES, excludedCategories: ["*"] },
    });
    await run();
    const complete = new Promise((resolve) => devtools.once("Tracing.tracingComplete", resolve));
    await devtools.send("Tracing.end");
    const { stream } = await complete;
    let text = "";
    for (let eof = false; !eof; ) {
        const chunk = await devtools.send("IO.read", { handle: stream });
        text += chunk.base64Encoded ? Buffer.from(chunk.data, "base64").toString() : chunk.data;
        eof = chunk.eof;
    }
    await devtools.send("IO.close", { handle: stream });
    const trace = JSON.parse(text);
    return Array.isArray(trace) ? trace : trace.traceEvents;
}

/** Adds each event's own time, without that of the events inside it, to the tally of its name. */
function tallyOwnTimes(events, tally) {
    const open = [];
    for (const event of events) {
        while (open.length && open.at(-1).ts + open.at(-1).dur <= event.ts) open.pop();
        if (open.length) tally.set(open.at(-1).name, (tally.get(open.at(-1).name) ?? 0) - event.dur);
        tally.set(event.name, (tally.get(event.name) ?? 0) + event.dur);
        open.push(event);
    }
}

/**
 * For each busy thread: how many of its tasks took longer than `longMs`, how long its tasks took in all, and the
 * share of that time that each kind of event takes by itself, the largest first. The busiest threads first.
 */
export function threadShares(events, longMs) {
    const names = new Map();
    for (const event of events) {
        if (event.ph === "M" && event.name === "thread_name") names.set(`${event.pid}:${event.tid}`, event.args.name);
    }
    const byThread = new Map();
    for (const event of events) {
        if (event.ph !== "X" || !(event.dur > 0)) continue;
        const thread = `${event.pid}:${event.tid}`;
        if (!byThread.has(thread)) byThread.set(thread, []);
        byThread.get(thread).push(event);
    }

    const threads = [];
    for (const [thread, threadEvents] of byThread) {
        threadEvents.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
        const tasks = [];
        for (const event of threadEvents) {
            const last = tasks.at(-1);
            if (event.cat.includes("toplevel") && !(last && last.ts + last.dur >= event.ts + event.dur)) tasks.push(event);
        }
        if (!tasks.length) continue;
        const tally = new Map();
        let first = 0;
        for (const task of tasks) {
            while (threadEvents[first].ts < task.ts) first++;
            let end = first;
            while (end < threadEvents.length && threadEvents[end].ts + threadEvents[end].dur <= task.ts + task.dur) end++;
            tallyOwnTimes(threadEvents.slice(first, end), tally);
            first = end;
        }
        const busy = tasks.reduce((sum, task) => sum + task.dur, 0);
        const shares = [...tally]
            .map(([name, time]) => ({ name, share: time / busy }))
            .sort((a, b) => b.share - a.share)
            .slice(0, SHARES_SHOWN);
        const longTasks = tasks.filter((task) => task.dur > longMs * 1000).length;
        threads.push({ thread: names.get(thread) ?? thread, longTasks, busyMs: busy / 1000, shares });
    }
    return threads.sort((a, b) => b.busyMs - a.busyMs).slice(0, THREADS_SHOWN);
}
