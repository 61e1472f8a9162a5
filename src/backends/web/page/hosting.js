// What the hosting page may supply: its own functions, and a client of the social network. See docs/hosting.md.
// Nothing that goes wrong in the page's code may reach the game.

import { duringGesture } from "./gestures.js";

/** The game's window, or that of a page of the same site which frames it. */
function ownerOf(name) {
    try {
        return [window, window.parent].find((candidate) => candidate[name]);
    } catch {
        return undefined;
    }
}

function attempt(call, fallback) {
    try {
        return call();
    } catch {
        return fallback;
    }
}

export const page = {
    call: (name, texts) => attempt(() => ownerOf(name)[name](...texts)?.toString(), undefined),
};

const client = () => ownerOf("FB").FB;
const hasResult = (response) => Boolean(response) && !response.error && !response.error_code;

/** Gives `answer`, a C++ callback, one verdict on the response to `request`: on none when the request fails. */
function ask(answer, judge, request) {
    new Promise(request)
        .catch(() => undefined)
        .then((response) => {
            answer.give(Number(judge(response)));
            answer.delete();
        });
}

/** As `ask`, for a request that opens a window. */
function askPlayer(answer, judge, request) {
    duringGesture(() => ask(answer, judge, request));
}

// In the order of WebSocialPort::Start.
const [LOGGED_IN, LOGGED_OUT, FAILED] = [0, 1, 2];

function startOf(response) {
    if (!hasResult(response)) return FAILED;
    return response.authResponse ? LOGGED_IN : LOGGED_OUT;
}

export const social = {
    init: (appId, xfbml, answer) =>
        ask(answer, startOf, (respond) => {
            client().init({ appId, xfbml });
            client().getLoginStatus(respond);
        }),
    login: (scope, answer) =>
        askPlayer(
            answer,
            (response) => Boolean(response?.authResponse),
            (respond) => client().login(respond, { scope }),
        ),
    hasAccessToken: () => attempt(() => Boolean(client().getAuthResponse().accessToken), false),
    dialog: (method, fields, display, answer) =>
        askPlayer(answer, hasResult, (respond) => client().ui({ ...fields, method, display }, respond)),
    api: (path, fields, method, answer) =>
        ask(answer, hasResult, (respond) => client().api(path, method, fields, respond)),
};
