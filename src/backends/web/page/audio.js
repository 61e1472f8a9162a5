// Web Audio behind the game's AudioPort.

// That of the files: without resampling, a loop closes on the exact sample.
const SAMPLE_RATE = 44100;
const CACHE_SECONDS = 150;
// Long enough to take the click out of a change of volume.
const VOLUME_GLIDE_SECONDS = 0.01;

class Voice {
    ended = false;
    #gain;
    #source = null;

    constructor(context, decoding, times, volume) {
        this.#gain = new GainNode(context, { gain: volume });
        this.#gain.connect(context.destination);
        decoding.then((buffer) => {
            if (this.ended || !buffer) return this.stop();
            this.#source = new AudioBufferSourceNode(context, { buffer, loop: times > 1 });
            this.#source.onended = () => this.stop();
            this.#source.connect(this.#gain);
            this.#source.start(0, 0, buffer.duration * times);
        });
    }

    setVolume(volume) {
        this.#gain.gain.setTargetAtTime(volume, this.#gain.context.currentTime, VOLUME_GLIDE_SECONDS);
    }

    stop() {
        this.ended = true;
        this.#source?.stop();
        this.#source = null;
        this.#gain.disconnect();
    }
}

export class Audio {
    #context = null;
    #decoded = new Set(); // The sound played longest ago comes first.

    /** Browsers allow sound only from a press on, and may suspend it again, as during a phone call. */
    unlock() {
        if (!window.AudioContext) return;
        this.#context ??= new AudioContext({ sampleRate: SAMPLE_RATE });
        if (this.#context.state !== "running") this.#context.resume().catch(() => {});
    }

    createSound(mp3) {
        return { mp3: mp3.slice(), decoding: null, seconds: 0, broken: false };
    }

    /** Null until the first press; the game asks for its music again on every frame. */
    play(sound, times, volume) {
        if (!this.#context || sound.broken) return null;
        this.#decoded.delete(sound);
        this.#decoded.add(sound);
        sound.decoding ??= this.#decode(sound);
        return new Voice(this.#context, sound.decoding, times, volume);
    }

    async #decode(sound) {
        // Decoding uses up the buffer that it is given.
        const buffer = await this.#context.decodeAudioData(sound.mp3.slice().buffer).catch(() => null);
        sound.broken = !buffer;
        sound.seconds = buffer?.duration ?? 0;
        this.#trimCache();
        return buffer;
    }

    #trimCache() {
        let seconds = [...this.#decoded].reduce((sum, sound) => sum + sound.seconds, 0);
        for (const sound of this.#decoded) {
            if (seconds <= CACHE_SECONDS) break;
            seconds -= sound.seconds;
            sound.decoding = null;
            this.#decoded.delete(sound);
        }
    }
}
