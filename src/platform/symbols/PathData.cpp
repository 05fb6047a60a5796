#include "platform/symbols/PathData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "common/utils/NumberReader.h"

namespace boltreef::platform::symbols {

namespace {

using common::utils::NumberReader;

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void skipSeparators() {
        while (pos_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ','))
            ++pos_;
    }
    bool atEnd() {
        skipSeparators();
        return pos_ >= text_.size();
    }
    bool nextIsNumber() {
        skipSeparators();
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    char command() {
        skipSeparators();
        return text_[pos_++];
    }
    double number() {
        skipSeparators();
        if (pos_ >= text_.size()) throw std::invalid_argument("path data ends where a number is expected");
        std::size_t length = 0;
        const std::optional<double> value = NumberReader::readRealPrefix(text_.substr(pos_), length);
        if (!value) throw std::invalid_argument("bad number at \"" + std::string(text_.substr(pos_, 12)) + "\"");
        pos_ += length;
        return *value;
    }
    // Arc flags may be written without separators ("a5 5 0 0110 10").
    bool flag() {
        skipSeparators();
        if (pos_ < text_.size() && (text_[pos_] == '0' || text_[pos_] == '1')) return text_[pos_++] == '1';
        throw std::invalid_argument("arc flag must be 0 or 1");
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool finite(const PathCommand& c) {
    return std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2) &&
           std::isfinite(c.x) && std::isfinite(c.y);
}

// Endpoint to centre parameterisation of an elliptical arc, worked in the space where the
// ellipse is the unit circle so that extreme radii and chords neither overflow nor vanish.
// Out-of-range parameters follow the SVG rules: equal end points draw nothing, a zero radius
// draws a line, radii too small for the chord are scaled up until it fits.
void appendArc(std::vector<PathCommand>& out, double x0, double y0, double rx, double ry, double angleDeg,
               bool largeArc, bool sweep, double x, double y) {
    using Op = PathCommand::Op;
    constexpr double PI = std::numbers::pi;
    if (x0 == x && y0 == y) return;
    const PathCommand line{Op::LineTo, 0, 0, 0, 0, x, y};
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        out.push_back(line);
        return;
    }
    const double phi = angleDeg * PI / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    // Half the chord, turned into the ellipse's axes, then in unit-circle units.
    const double hx = x0 / 2 - x / 2, hy = y0 / 2 - y / 2;
    double ux = (cosPhi * hx + sinPhi * hy) / rx;
    double uy = (-sinPhi * hx + cosPhi * hy) / ry;
    double halfChord = std::hypot(ux, uy);
    // Radii tiny against the chord beyond what doubles hold, or a chord too short to measure.
    if (!std::isfinite(halfChord) || halfChord == 0) {
        out.push_back(line);
        return;
    }
    if (halfChord > 1) {  // radii too small: scale them until the chord is a diameter
        rx *= halfChord;
        ry *= halfChord;
        ux /= halfChord;
        uy /= halfChord;
        halfChord = 1;
    }
    // The centre lies on the chord's perpendicular, sqrt(1 - h^2) from its middle.
    const double offset = (largeArc == sweep ? -1 : 1) * std::sqrt(std::max(0.0, 1 - halfChord * halfChord));
    const double cu = offset * uy / halfChord, cv = -offset * ux / halfChord;
    const double cx = cosPhi * rx * cu - sinPhi * ry * cv + (x0 / 2 + x / 2);
    const double cy = sinPhi * rx * cu + cosPhi * ry * cv + (y0 / 2 + y / 2);
    auto angle = [](double ax, double ay, double bx, double by) { return std::atan2(ax * by - ay * bx, ax * bx + ay * by); };
    const double theta1 = angle(1, 0, ux - cu, uy - cv);
    double delta = angle(ux - cu, uy - cv, -ux - cu, -uy - cv);
    if (!sweep && delta > 0) delta -= 2 * PI;
    if (sweep && delta < 0) delta += 2 * PI;
    // Rounding can close a large arc whose chord is tiny against its radii: it is a full turn.
    if (largeArc && std::fabs(delta) < PI) delta += sweep ? 2 * PI : -2 * PI;
    // |delta| is at most 2 pi: one to four cubic pieces of at most a quarter turn each.
    const int segments = std::clamp(static_cast<int>(std::ceil(std::fabs(delta) / (PI / 2) - 1e-9)), 1, 4);
    const double step = delta / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto point = [&](double t, double& px, double& py) {
        const double ex = rx * std::cos(t), ey = ry * std::sin(t);
        px = cx + cosPhi * ex - sinPhi * ey;
        py = cy + sinPhi * ex + cosPhi * ey;
    };
    auto derivative = [&](double t, double& px, double& py) {
        const double ex = -rx * std::sin(t), ey = ry * std::cos(t);
        px = cosPhi * ex - sinPhi * ey;
        py = sinPhi * ex + cosPhi * ey;
    };
    PathCommand pieces[4];
    double t = theta1;
    for (int i = 0; i < segments; ++i) {
        double ax, ay, bx, by, dax, day, dbx, dby;
        point(t, ax, ay);
        point(t + step, bx, by);
        derivative(t, dax, day);
        derivative(t + step, dbx, dby);
        if (i == segments - 1) {
            bx = x;
            by = y;
        }
        pieces[i] = {Op::CubicTo, ax + k * dax, ay + k * day, bx - k * dbx, by - k * dby, bx, by};
        if (!finite(pieces[i])) {  // an ellipse too large for doubles: its chord is all that can be drawn
            out.push_back(line);
            return;
        }
        t += step;
    }
    out.insert(out.end(), pieces, pieces + segments);
}

}  // namespace

std::vector<PathCommand> PathData::parse(std::string_view data) {
    using Op = PathCommand::Op;
    std::vector<PathCommand> out;
    Scanner in(data);
    double cx = 0, cy = 0;            // current point
    double startX = 0, startY = 0;    // start of the current subpath
    double lastCtrlX = 0, lastCtrlY = 0;
    // Ends a curve segment: remembers its last control point (for S and T) and its end point.
    auto curveTo = [&](Op op, double x1, double y1, double x2, double y2, double x, double y, double ctrlX,
                       double ctrlY) {
        out.push_back({op, x1, y1, x2, y2, x, y});
        lastCtrlX = ctrlX;
        lastCtrlY = ctrlY;
        cx = x;
        cy = y;
    };
    char previous = 0;
    char command = 0;
    while (!in.atEnd()) {
        if (!in.nextIsNumber()) {
            command = in.command();
            if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", command))
                throw std::invalid_argument(std::string("unknown path command '") + command + "'");
        } else if (command == 0) {
            throw std::invalid_argument("path data must start with a command");
        } else if (command == 'Z' || command == 'z') {
            throw std::invalid_argument("numbers after 'Z'");
        }
        if (out.empty() && command != 'M' && command != 'm')
            throw std::invalid_argument("path data must start with 'M'");
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const double ox = relative ? cx : 0, oy = relative ? cy : 0;
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M': {
                const double x = ox + in.number(), y = oy + in.number();
                out.push_back({Op::MoveTo, 0, 0, 0, 0, x, y});
                cx = startX = x;
                cy = startY = y;
                command = relative ? 'l' : 'L';  // further pairs are line-tos
                break;
            }
            case 'L': {
                const double x = ox + in.number(), y = oy + in.number();
                out.push_back({Op::LineTo, 0, 0, 0, 0, x, y});
                cx = x;
                cy = y;
                break;
            }
            case 'H': {
                const double x = ox + in.number();
                out.push_back({Op::LineTo, 0, 0, 0, 0, x, cy});
                cx = x;
                break;
            }
            case 'V': {
                const double y = oy + in.number();
                out.push_back({Op::LineTo, 0, 0, 0, 0, cx, y});
                cy = y;
                break;
            }
            case 'C': {
                const double x1 = ox + in.number(), y1 = oy + in.number();
                const double x2 = ox + in.number(), y2 = oy + in.number();
                const double x = ox + in.number(), y = oy + in.number();
                curveTo(Op::CubicTo, x1, y1, x2, y2, x, y, x2, y2);
                break;
            }
            case 'S': {
                const bool follows = std::strchr("CcSs", previous) != nullptr;
                const double x1 = follows ? 2 * cx - lastCtrlX : cx, y1 = follows ? 2 * cy - lastCtrlY : cy;
                const double x2 = ox + in.number(), y2 = oy + in.number();
                const double x = ox + in.number(), y = oy + in.number();
                curveTo(Op::CubicTo, x1, y1, x2, y2, x, y, x2, y2);
                break;
            }
            case 'Q': {
                const double x1 = ox + in.number(), y1 = oy + in.number();
                const double x = ox + in.number(), y = oy + in.number();
                curveTo(Op::QuadTo, x1, y1, 0, 0, x, y, x1, y1);
                break;
            }
            case 'T': {
                const bool follows = std::strchr("QqTt", previous) != nullptr;
                const double x1 = follows ? 2 * cx - lastCtrlX : cx, y1 = follows ? 2 * cy - lastCtrlY : cy;
                const double x = ox + in.number(), y = oy + in.number();
                curveTo(Op::QuadTo, x1, y1, 0, 0, x, y, x1, y1);
                break;
            }
            case 'A': {
                const double rx = in.number(), ry = in.number(), angle = in.number();
                const bool large = in.flag(), sweep = in.flag();
                const double x = ox + in.number(), y = oy + in.number();
                appendArc(out, cx, cy, rx, ry, angle, large, sweep, x, y);
                cx = x;
                cy = y;
                break;
            }
            case 'Z': {
                out.push_back({Op::Close, 0, 0, 0, 0, startX, startY});
                cx = startX;
                cy = startY;
                break;
            }
        }
        previous = command;
    }
    if (out.empty()) throw std::invalid_argument("empty path data");
    // Relative steps can add up past what a double holds.
    if (!std::all_of(out.begin(), out.end(), finite)) throw std::invalid_argument("a point lies out of range");
    return out;
}

std::vector<double> PathData::parseNumbers(std::string_view data) {
    std::vector<double> out;
    Scanner in(data);
    while (!in.atEnd()) {
        if (!in.nextIsNumber()) throw std::invalid_argument("expected a number");
        out.push_back(in.number());
    }
    return out;
}

}  // namespace boltreef::platform::symbols
