// Shows one symbol of a library as the game draws it. See docs/symbol-format.md.

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/headless/host/Host.h"
#include "backends/headless/host/Tree.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/TextField.h"

namespace {

using platform::Clip;

constexpr const char* USAGE =
    "usage: preview LIBRARY SYMBOL OUTPUT.png [--frame FRAME] [--goto PATH=FRAME] [--set PATH=TEXT] [--hide PATH]\n"
    "               [--show PATH] [--tint PATH=0xRRGGBB] [--at X,Y] [--time MS] [--scale N]\n"
    "               [--under LIBRARY:SYMBOL[:FRAME]]\n";

// Throws instead of falling back to 0, so that a mistyped option ends in a message and not in a
// wrong picture.
double numberIn(std::string_view text) {
    const auto number = platform::parseNumber(text);
    if (!number) throw std::invalid_argument("not a number: " + std::string(text));
    return *number;
}

// A label wins over a number: "12" goes to the frame labelled 12 if there is one, and otherwise to
// frame number 12. Text that is neither throws.
void showFrame(Clip& clip, std::string_view frame) {
    if (clip.gotoAndStop(frame)) return;
    if (!platform::parseNumber(frame)) throw std::invalid_argument("no frame is labelled " + std::string(frame));
    clip.gotoAndStop(platform::toInt32(numberIn(frame)));
}

// Holds a host with the symbol on its stage. The options change that stage one after the other,
// and write() draws what has become of it, so their order can matter: a --goto before --time is
// not the same as one after it.
class Preview {
public:
    Preview(std::string_view library, std::string_view symbol) : subject_(place(library, symbol)) {}

    void apply(std::string_view option, std::string_view value) {
        // Splits at the first equals sign, so "box=a=b" gives the path "box" and the setting
        // "a=b".
        const std::string_view path = value.substr(0, value.find('='));
        // Without an equals sign the path is the whole value. The minimum then keeps the start
        // within the text, where substr would otherwise throw, and the setting is empty.
        const std::string_view setting = value.substr(std::min(path.size() + 1, value.size()));
        if (option == "--frame") {
            showFrame(*subject_, value);
        } else if (option == "--goto") {
            showFrame(subject_->child<Clip>(path), setting);
        } else if (option == "--set") {
            // A backslash followed by an n, as typed in a shell, becomes a real line break.
            subject_->child<platform::TextField>(path).setText(platform::replaceAll(setting, "\\n", "\n"));
        } else if (option == "--hide" || option == "--show") {
            subject_->child(path).setVisible(option == "--show");
        } else if (option == "--tint") {
            subject_->child(path).setTint(platform::toUint32(numberIn(setting)));
        } else if (option == "--at") {
            const auto place = platform::split(value, ",");
            // With a coordinate missing, at() throws, and main reports it.
            subject_->setPosition(numberIn(place.at(0)), numberIn(place.at(1)));
        } else if (option == "--time") {
            // Time passes in frames, so the milliseconds are first divided by the length of one.
            host_.run(platform::toInt32(numberIn(value) / velmora::headless::Host::FRAME_MS));
        } else if (option == "--scale") {
            scale_ = numberIn(value);
        } else if (option == "--under") {
            const auto parts = platform::split(value, ":");
            const auto under = place(parts.at(0), parts.at(1));
            if (parts.size() > 2) showFrame(*under, parts[2]);
            // place() has just put the other symbol on top; adding the subject again brings it
            // back to the front. With several --under options, later ones cover earlier ones, and
            // the subject covers them all.
            host_.stage().addChild(subject_);
        } else {
            throw std::invalid_argument("unknown option " + std::string(option));
        }
    }

    void write(const std::string& file) {
        // Text that does not fit is only reported; the picture is written all the same.
        for (const auto& seen : velmora::headless::treeOf(host_.stage())) {
            if (seen.text && !seen.text->fits)
                std::cerr << "does not fit: " << seen.path << ": " << seen.text->content << '\n';
        }
        host_.shot(file, scale_);
    }

private:
    // Puts a new instance on top of the stage and returns it, or throws when the library lacks the
    // symbol.
    std::shared_ptr<Clip> place(std::string_view library, std::string_view id) {
        const platform::Symbol symbol = host_.loadLibraryFile(library).find(id);
        if (!symbol) throw std::invalid_argument(std::string(library) + " has no symbol " + std::string(id));
        auto clip = host_.runtime().symbols().instantiate(symbol);
        host_.stage().addChild(clip);
        return clip;
    }

    // Must stay declared before subject_: members are initialised in this order, and place(),
    // which makes the subject, already uses the host.
    velmora::headless::Host host_;
    std::shared_ptr<Clip> subject_;
    // Read only by write(), so --scale may stand anywhere among the options.
    double scale_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Three fixed words and then pairs of option and value make an odd count: 3 or 5 words pass, 4
    // do not.
    if (words.size() < 3 || words.size() % 2 == 0) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        Preview preview(words[0], words[1]);
        for (std::size_t i = 3; i < words.size(); i += 2) preview.apply(words[i], words[i + 1]);
        preview.write(words[2]);
    } catch (const std::exception& error) {
        std::cerr << "preview: " << error.what() << '\n';
        return 1;
    }
}
