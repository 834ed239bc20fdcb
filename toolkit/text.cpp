/*
 * Measures, wraps and draws text with stb_truetype. A font name maps to one of two families, and
 * each family is loaded once from the first readable file in a fixed list, then kept. Each
 * combination of family, boldness and pixel size gets a SizedFace that renders glyphs on demand
 * and keeps them. Text is decoded from UTF-8 to code points, and pen positions built from advances
 * plus kerning give both widths and break points. RenderedText records glyph placements whose
 * coverage pointers point into those kept glyphs, then blends them onto a picture.
 */
#include "toolkit/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "stb_truetype.h"

#include "toolkit/utf8.h"

namespace toolkit {
namespace {

enum class Family { Comic, Sans };

// The font files the names are drawn with, first existing path wins.
const std::vector<std::string>& candidatePaths(Family family, bool bold) {
    static const std::vector<std::string> comic{"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
                                                "/usr/share/fonts/truetype/comic-neue/ComicNeue-Regular.ttf"};
    static const std::vector<std::string> comicBold{"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                                                    "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf"};
    static const std::vector<std::string> sans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    static const std::vector<std::string> sansBold{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    if (family == Family::Comic) return bold ? comicBold : comic;
    return bold ? sansBold : sans;
}

Family familyOf(const std::string& name) {
    std::string lower;
    std::transform(name.begin(), name.end(), std::back_inserter(lower),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The match is exact apart from case; every other name, including an empty one, falls back to
    // Sans.
    return lower == "comic sans ms" ? Family::Comic : Family::Sans;
}

// One font file, parsed.
struct Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

const Face& face(Family family, bool bold) {
    // Faces live in unique_ptrs for the whole run, so references handed out stay valid as the map
    // grows.
    static std::map<std::pair<Family, bool>, std::unique_ptr<Face>> faces;
    auto& slot = faces[{family, bold}];
    if (slot) return *slot;
    for (const auto& path : candidatePaths(family, bold)) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        auto f = std::make_unique<Face>();
        f->data.assign(std::istreambuf_iterator<char>(in), {});
        // A file that exists but does not parse is skipped and the next path is tried.
        if (!stbtt_InitFont(&f->info, f->data.data(), stbtt_GetFontOffsetForIndex(f->data.data(), 0))) continue;
        slot = std::move(f);
        return *slot;
    }
    // When no candidate loads, the slot stays empty, so a later call searches the files again.
    throw std::runtime_error("no font file found for " + candidatePaths(family, bold).front());
}

struct Glyph {
    int width = 0, height = 0, xOffset = 0, yOffset = 0;
    int advance = 0;  // whole pixels
    std::vector<unsigned char> coverage;
};

// One face at one pixel size, with its rendered glyphs kept.
class SizedFace {
public:
    SizedFace(const Face& face, int pixels) : face_(face) {
        // The scale makes the font's em `pixels` high; for example, a 9 pt font gets 12 px.
        scale_ = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixels));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
        ascent_ = static_cast<int>(std::lround(ascent * scale_));
        // The descent is negative, so ascent minus descent plus the gap is the full line pitch,
        // rounded once after scaling.
        lineHeight_ = static_cast<int>(std::lround((ascent - descent + gap) * scale_));
    }

    int ascent() const { return ascent_; }
    int lineHeight() const { return lineHeight_; }

    const Glyph& glyph(char32_t codepoint) {
        auto it = glyphs_.find(codepoint);
        // Rendered glyphs stay in glyphs_ for the object's life, and std::map never moves its
        // elements, so RenderedText may keep pointers to their coverage.
        if (it != glyphs_.end()) return it->second;
        Glyph g;
        int advance = 0, bearing = 0;
        const int cp = static_cast<int>(codepoint);
        stbtt_GetCodepointHMetrics(&face_.info, cp, &advance, &bearing);
        g.advance = static_cast<int>(std::lround(advance * scale_));
        unsigned char* bitmap =
            stbtt_GetCodepointBitmap(&face_.info, scale_, scale_, cp, &g.width, &g.height, &g.xOffset, &g.yOffset);
        // A glyph with no bitmap keeps empty coverage; it is skipped when drawn but still advances
        // the pen.
        if (bitmap) {
            g.coverage.assign(bitmap, bitmap + static_cast<std::size_t>(g.width) * g.height);
            stbtt_FreeBitmap(bitmap, nullptr);
        }
        return glyphs_.emplace(codepoint, std::move(g)).first->second;
    }

    int kern(char32_t a, char32_t b) const {
        return static_cast<int>(std::lround(
            stbtt_GetCodepointKernAdvance(&face_.info, static_cast<int>(a), static_cast<int>(b)) * scale_));
    }

private:
    const Face& face_;
    float scale_ = 1;
    int ascent_ = 0;
    int lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};

SizedFace& sized(const Font& font) {
    // Sizes are rounded to whole pixels, with a minimum of 1, so point sizes that round to the
    // same pixel size share one entry.
    static std::map<std::tuple<Family, bool, int>, std::unique_ptr<SizedFace>> cache;
    const Family family = familyOf(font.name);
    const int pixels = std::max(1, pointsToPixels(font.size));
    auto& slot = cache[{family, font.bold, pixels}];
    if (!slot) slot = std::make_unique<SizedFace>(face(family, font.bold), pixels);
    return *slot;
}

// UTF-8 to code points; a malformed byte stands for itself.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const utf8::Character c = utf8::characterAt(s, i);
        out.push_back(c.codePoint);
        i += c.length;
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        // Each code point is written as 1 to 4 UTF-8 bytes according to its range; for example,
        // U+00E9 becomes 0xC3 0xA9.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The pen advance before each code point and the total: advance[i] is where glyph i starts.
std::vector<int> penPositions(SizedFace& f, std::u32string_view text) {
    // Kerning is added to the first glyph of each pair. Example: advances 7 and 5 with a kern of
    // -1 between them give {0, 6, 11}.
    std::vector<int> pos(text.size() + 1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int kern = i + 1 < text.size() ? f.kern(text[i], text[i + 1]) : 0;
        pos[i + 1] = pos[i] + f.glyph(text[i]).advance + kern;
    }
    return pos;
}

Pixel blend(Pixel under, Pixel colour, int coverage) {
    Pixel out = 0;
    // Only the three colour bytes are mixed, so the top byte of the result stays zero.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((under >> shift) & 0xFF);
        const int c = static_cast<int>((colour >> shift) & 0xFF);
        // Each channel moves from `under` toward `colour` by coverage/255, rounded to nearest by
        // adding ±127 before dividing. Example: under 0, colour 255, coverage 128 gives (32640 +
        // 127) / 255 = 128.
        const int v = d + ((c - d) * coverage + (c >= d ? 127 : -127)) / 255;
        out |= static_cast<Pixel>(v) << shift;
    }
    return out;
}

// Only the ASCII space is a break point; tabs and other spaces stay inside words.
bool isSpace(char32_t c) { return c == U' '; }

Rect enclosing(const Rect& a, const Rect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// Greedy wrap of one paragraph (no line breaks in it).
void wrapParagraph(SizedFace& f, std::u32string_view text, int width, std::vector<std::string>& lines) {
    const std::vector<int> pos = penPositions(f, text);
    std::size_t start = 0;
    while (true) {
        // A remainder that fits, or an empty one, becomes the last line, so an empty paragraph
        // still yields one empty line.
        if (start >= text.size() || pos[text.size()] - pos[start] <= width) {
            lines.push_back(encode(text.substr(std::min(start, text.size()))));
            return;
        }
        // The last break (after a run of spaces) that keeps the line's visible text within the width.
        std::size_t end = start, breakAt = start;
        for (std::size_t i = start; i < text.size(); ++i) {
            if (isSpace(text[i]) && i > start && !isSpace(text[i - 1])) {
                // pos[i] measures up to the space, so trailing spaces never count against the
                // width; the scan stops at the first break that no longer fits.
                if (pos[i] - pos[start] <= width) breakAt = i;
                else break;
            }
        }
        if (breakAt > start) {
            end = breakAt;
        } else {
            // A word wider than the box: break inside it, at least one character per line.
            end = start + 1;
            while (end < text.size() && !isSpace(text[end]) && pos[end + 1] - pos[start] <= width) ++end;
        }
        lines.push_back(encode(text.substr(start, end - start)));
        start = end;
        while (start < text.size() && isSpace(text[start])) ++start;
        if (start >= text.size()) return;
    }
}

}  // namespace

int textWidth(const Font& font, std::string_view text) {
    SizedFace& f = sized(font);
    const std::u32string cps = decode(text);
    // The last pen position is the width including kerning, and 0 for empty text.
    return penPositions(f, cps).back();
}

int lineHeight(const Font& font) { return sized(font).lineHeight(); }

std::vector<std::string> wrapText(const Font& font, std::string_view text, int width) {
    SizedFace& f = sized(font);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (true) {
        std::size_t nl = text.find('\n', from);
        // Each LF ends a paragraph, so text ending in LF gives a final empty line, and empty text
        // gives one empty line.
        std::string_view para = text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
        // A CR just before the LF is removed, so CR LF breaks the same way as LF.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        wrapParagraph(f, decode(para), width, lines);
        if (nl == std::string_view::npos) break;
        from = nl + 1;
    }
    return lines;
}

void drawText(Picture& target, const Rect& clip, int x, int y, const Font& font, std::string_view text,
              Pixel colour) {
    RenderedText line;
    line.addLine(x, y, font, text, colour);
    line.draw(target, clip, 0, 0);
}

void RenderedText::addLine(int x, int y, const Font& font, std::string_view text, Pixel colour) {
    SizedFace& f = sized(font);
    const std::u32string cps = decode(text);
    const std::vector<int> pos = penPositions(f, cps);
    // Glyph offsets are relative to the baseline, which lies one ascent below the line's top.
    const int baseline = y + f.ascent();
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const Glyph& g = f.glyph(cps[i]);
        if (g.coverage.empty()) continue;
        const Rect box{x + pos[i] + g.xOffset, baseline + g.yOffset, g.width, g.height};
        glyphs_.push_back({g.coverage.data(), box.w, box.h, box.x, box.y, colour});
        bounds_ = glyphs_.size() == 1 ? box : enclosing(bounds_, box);
    }
}

void RenderedText::draw(Picture& target, const Rect& clip, int originX, int originY) const {
    const Rect area = clip.intersect({0, 0, target.width(), target.height()});
    if (area.empty()) return;
    for (const PlacedGlyph& g : glyphs_) {
        const int gx = originX + g.x, gy = originY + g.y;
        const Rect box = Rect{gx, gy, g.width, g.height}.intersect(area);
        for (int py = box.y; py < box.bottom(); ++py) {
            // py - gy is the row inside the glyph's coverage; it is never negative because box was
            // clipped to start at or below gy.
            const unsigned char* cov = g.coverage + static_cast<std::size_t>(py - gy) * g.width;
            Pixel* row = target.row(py);
            for (int px = box.x; px < box.right(); ++px) {
                const int a = cov[px - gx];
                if (a == 0) continue;
                // Full coverage writes the colour directly, while partial coverage blends it with
                // the pixel already there.
                row[px] = a == 255 ? g.colour : blend(row[px], g.colour, a);
            }
        }
    }
}

}  // namespace toolkit
