/*
 * Parses path data into a Path of lines and cubic curves. PathReader eats the text from the front,
 * one command with its arguments per round, and keeps the pen in absolute coordinates so that
 * relative commands can be added to it. Quadratic curves and arcs are converted on the way, arcs
 * by appendArc. Arguments have to be read strictly in the order of the text, since each read
 * shortens what is left.
 */
#include "platform/symbols/svg/PathData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/core/Numbers.h"
#include "platform/symbols/svg/Values.h"

namespace platform::svg {
namespace {

// The fields stand in the order of an A command's arguments, because PathReader::arc fills them by
// position.
struct Arc {
    Point radii;
    double rotation = 0;
    bool large = false;
    bool clockwise = false;
};

/// Approximates the arc by a curve per quarter turn, worked out on the unit circle that its ellipse is a map of.
void appendArc(Path& path, Point from, const Arc& arc, Point to) {
    constexpr double PI = std::numbers::pi;
    Matrix toEllipse = Matrix::rotation(arc.rotation) * Matrix::scaling(std::abs(arc.radii.x), std::abs(arc.radii.y));
    // There is no inverse when a radius is 0. The chord then counts as empty and the arc becomes a
    // straight line, as it also does when both ends coincide.
    const auto toCircle = toEllipse.inverse();
    const Point chord = toCircle ? toCircle->map(to - from) : Point{};
    const double length = distance({}, chord);
    if (length < 1e-9) {
        path.lineTo(to);
        return;
    }
    // Radii too small to span the chord grow until they just do.
    const double growth = std::max(length / 2, 1.0);
    toEllipse = Matrix::translation(from.x, from.y) * toEllipse * Matrix::scaling(growth, growth);
    // The cap keeps the root below from going negative. For a chord of 10 and radii of 3, `length`
    // is 3.33 and `growth` 1.67: the radii become 5, `halfChord` is 1, and the centre falls on the
    // middle of the chord.
    const double halfChord = std::min(length / 2, 1.0);
    const Point along = chord * (1 / length);
    // Two unit circles pass through both ends, one centre on each side of the chord; the two flags
    // choose the side.
    const double aside = std::sqrt(1 - halfChord * halfChord) * (arc.large == arc.clockwise ? -1 : 1);
    const Point centre = along * halfChord + Point{-along.y, along.x} * aside;

    const double minor = 2 * std::asin(halfChord);
    const double sweep = (arc.large ? 2 * PI - minor : minor) * (arc.clockwise ? 1 : -1);
    // The small subtraction stops rounding from splitting an exact quarter turn in two. A sweep of
    // three quarters gives 3 pieces.
    const int pieces = toIntBetween(std::ceil(std::abs(sweep) / (PI / 2) - 1e-9), 1, 4);
    const double step = sweep / pieces;
    // The usual handle length for a circular arc, about 0.552 for a quarter turn. It takes the
    // sign of `step`, so both directions work.
    const double handle = 4.0 / 3 * std::tan(step / 4);
    const double start = std::atan2(-centre.y, -centre.x);
    const auto at = [&](double angle, double tangent) {
        const Point spoke{std::cos(angle), std::sin(angle)};
        return toEllipse.map(centre + spoke + Point{-spoke.y, spoke.x} * tangent);
    };
    for (int i = 1; i <= pieces; ++i) {
        const double end = start + i * step;
        // The last piece ends on `to` itself, not on a computed point, so no rounding gap opens
        // before the next command.
        path.curveTo(at(end - step, handle), at(end, -handle), i == pieces ? to : at(end, 0));
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    Path read() && {
        char command = 0;
        for (skipSeparators(rest_); !rest_.empty(); skipSeparators(rest_)) {
            command = nextCommand(command);
            if (path_.isEmpty() && command != 'M') throw FormatError("a path must open with M, not at", rest_);
            run(command);
        }
        return std::move(path_);
    }

private:
    /// In upper case. Numbers without a letter repeat the previous command.
    char nextCommand(char previous) {
        const char letter = rest_.front();
        const bool lowerCase = letter >= 'a' && letter <= 'z';
        if (lowerCase || (letter >= 'A' && letter <= 'Z')) {
            rest_.remove_prefix(1);
            relative_ = lowerCase;
            return lowerCase ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        // Z takes no numbers, so repeating it would use up no text and the loop in read would not
        // end.
        if (previous == 'Z') throw FormatError("expected a path command at", rest_);
        // Further pairs after a move are lines: "M0 0 10 0 10 10" is one move and two lines.
        return previous == 'M' ? 'L' : previous;
    }

    void run(char command) {
        // Both controls are cleared for every command, so only a curve directly before S or T is
        // mirrored. After anything else the mirror is the pen itself. The mirrors must be taken
        // before the pen moves.
        const Point cubicMirror = mirrorOf(std::exchange(cubicControl_, {}));
        const Point quadraticMirror = mirrorOf(std::exchange(quadraticControl_, {}));
        switch (command) {
            case 'M': path_.moveTo(start_ = pen_ = point()); break;
            case 'L': path_.lineTo(pen_ = point()); break;
            case 'H': path_.lineTo(pen_ = {number() + origin().x, pen_.y}); break;
            case 'V': path_.lineTo(pen_ = {pen_.x, number() + origin().y}); break;
            case 'C': cubic(point()); break;
            case 'S': cubic(cubicMirror); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(quadraticMirror); break;
            case 'A': arc(); break;
            case 'Z':
                path_.close();
                pen_ = start_;
                break;
            default: throw FormatError("unknown path command", std::string_view(&command, 1));
        }
    }

    void cubic(Point firstControl) {
        const Point secondControl = point();
        path_.curveTo(firstControl, secondControl, pen_ = point());
        cubicControl_ = secondControl;
    }

    void quadratic(Point control) {
        const Point end = point();
        // The same curve as a cubic, each control two thirds of the way from an end to the
        // quadratic one. From (0, 0) over (3, 6) to (6, 0), they are (2, 4) and (4, 4).
        path_.curveTo(pen_ + (control - pen_) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
        pen_ = end;
        quadraticControl_ = control;
    }

    void arc() {
        const Arc shape{{number(), number()}, number(), flag(), flag()};
        const Point end = point();
        appendArc(path_, pen_, shape, end);
        pen_ = end;
    }

    // Takes a single character, because flags may be written without separators: "0110" is the
    // flags 0 and 1 followed by the number 10.
    bool flag() {
        skipSeparators(rest_);
        if (!rest_.starts_with('0') && !rest_.starts_with('1')) throw FormatError("expected an arc flag at", rest_);
        const bool set = rest_.front() == '1';
        rest_.remove_prefix(1);
        return set;
    }

    double number() { return takeListNumber(rest_); }
    // The braces guarantee that x is read before y; the arguments of a function call would not.
    Point point() { return Point{number(), number()} + origin(); }
    // The pen must stay put until a command's last point is read, as all its relative points are
    // measured from there.
    Point origin() const { return relative_ ? pen_ : Point{}; }
    Point mirrorOf(std::optional<Point> control) const { return pen_ * 2 - control.value_or(pen_); }

    std::string_view rest_;
    Path path_;
    Point pen_;
    Point start_;
    std::optional<Point> cubicControl_;
    std::optional<Point> quadraticControl_;
    bool relative_ = false;
};

}  // namespace

Path readPathData(std::string_view data) {
    return PathReader(data).read();
}

}  // namespace platform::svg
