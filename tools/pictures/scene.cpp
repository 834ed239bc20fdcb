/*
 * Collects polygons and ellipsoids, each with a material and an object number, and renders them in
 * two passes. The first rasterises every primitive into texels that keep the nearest surface of
 * all and the nearest non-ghost one, a larger depth along kTowardViewer being nearer. The second
 * shades each shown surface with ambient plus direct light, cut down where a ray toward the light
 * meets a shadow caster, and draws outlines by comparing the nearest surface with its four
 * neighbours. A primitive's index in primitives_ is its face number throughout.
 */
#include "scene.h"

#include <algorithm>

namespace pictures {

namespace {

constexpr double kAmbient = 0.46;
// A surface facing the light gets albedo × (0.46 × ambient tint + 0.70 × light tint × direct): in
// red that is 0.4416 + 0.70 = 1.1416 in full light, and 0.4416 + 0.70 × 0.28 = 0.6376 in a cast
// shadow.
constexpr double kDiffuse = 0.70;
constexpr double kShadowKeeps = 0.28;  // share of the direct light left in a cast shadow
const Colour kLightTint{1.0, 0.97, 0.90};
const Colour kAmbientTint{0.96, 0.97, 1.06};
const Colour kOutlineInk = rgb(36, 22, 14);
constexpr double kBehind = 1.5;     // depth step that makes an outline between two objects
constexpr double kFarBehind = 6.0;  // ... within one object or a rolling surface

// Mixes 55% of the colour darkened to 0.32 with 45% ink, so an outline keeps a trace of the
// surface's hue.
Colour outlineOf(Colour c) { return mix(c * 0.32, kOutlineInk, 0.45); }

}  // namespace

MaterialRef solid(Colour c) {
    auto m = std::make_shared<Material>();
    m->albedo = [c](const Surface&) { return c; };
    return m;
}

MaterialRef textured(std::function<Colour(const Surface&)> albedo) {
    auto m = std::make_shared<Material>();
    m->albedo = std::move(albedo);
    return m;
}

MaterialRef flatOnGround(std::function<Colour(const Surface&)> albedo) {
    // Never outlined and never put in the casters list, so it throws no shadow.
    auto m = std::make_shared<Material>();
    m->albedo = std::move(albedo);
    m->outlined = false;
    m->castsShadow = false;
    return m;
}

MaterialRef ghostOf(const MaterialRef& m) {
    // The copy is marked ghost so that other primitives sharing m are still shown.
    auto g = std::make_shared<Material>(*m);
    g->ghost = true;
    return g;
}

// One surface seen at a pixel.
struct Scene::Sample {
    bool filled = false;
    double depth = 0;
    int object = 0;
    int face = -1;
    Surface surface;
};

// The nearest surface of all (for the outlines) and the nearest one that is shown.
struct Scene::Texel {
    Sample front;
    Sample shown;
};

void Scene::offer(Texel& texel, const Sample& sample) const {
    constexpr double kTie = 1e-7;
    // A later sample replaces the kept one only when nearer by more than kTie, so between coplanar
    // surfaces the primitive added first wins.
    if (!texel.front.filled || sample.depth > texel.front.depth + kTie) texel.front = sample;
    // Ghosts stop here: they count as the nearest surface for outlines but never take the shown
    // slot.
    if (primitives_[sample.face].material->ghost) return;
    if (!texel.shown.filled || sample.depth > texel.shown.depth + kTie) texel.shown = sample;
}

void Scene::polygon(const std::vector<Vec3>& corners, MaterialRef material, int object, bool twoSided) {
    Primitive p;
    p.material = std::move(material);
    p.object = object;
    Polygon& poly = p.polygon;
    poly.corners = corners;
    poly.twoSided = twoSided;
    Vec3 n{};
    // The sign of Newell's sum follows the corners' winding, which decides whether a one-sided
    // face is drawn.
    for (std::size_t i = 0; i < corners.size(); ++i) {  // Newell's normal
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    poly.normal = normalize(n);
    poly.offset = dot(poly.normal, corners[0]);
    // Horizontal faces take world x and y as axes, since crossing the normal with z would give
    // zero there.
    if (poly.normal.z > 0.9999 || poly.normal.z < -0.9999) {
        poly.sAxis = {1, 0, 0};
        poly.tAxis = {0, 1, 0};
    } else {
        // across runs to the screen's right on a face turned toward the viewer
        poly.sAxis = normalize(cross(poly.normal, Vec3{0, 0, 1}));
        poly.tAxis = cross(poly.sAxis, poly.normal);
        if (poly.tAxis.z < 0) poly.tAxis = poly.tAxis * -1;
    }
    double sTo = -1e18, tTo = -1e18;
    poly.sFrom = poly.tFrom = 1e18;
    for (const Vec3& q : corners) {
        poly.sFrom = std::min(poly.sFrom, dot(q, poly.sAxis));
        poly.tFrom = std::min(poly.tFrom, dot(q, poly.tAxis));
        sTo = std::max(sTo, dot(q, poly.sAxis));
        tTo = std::max(tTo, dot(q, poly.tAxis));
    }
    poly.width = sTo - poly.sFrom;
    poly.height = tTo - poly.tFrom;
    // Centre and radius bound the polygon in a sphere that lets shadowed skip it cheaply.
    Vec3 c{};
    for (const Vec3& q : corners) c = c + q;
    poly.centre = c * (1.0 / corners.size());
    for (const Vec3& q : corners) poly.radius = std::max(poly.radius, length(q - poly.centre));
    p.isPolygon = true;
    primitives_.push_back(std::move(p));
}

void Scene::ellipsoid(Vec3 centre, Vec3 radii, MaterialRef material, int object) {
    Primitive p;
    p.material = std::move(material);
    p.object = object;
    p.isPolygon = false;
    p.ellipsoid = {centre, radii};
    primitives_.push_back(std::move(p));
}

namespace {

// Crossing test of a point against a polygon, in the plane of the two axes that the normal least spoils.
bool insidePolygon(const std::vector<Vec3>& corners, Vec3 normal, Vec3 q) {
    // The normal's largest component names the axis to drop: x dominant tests in y and z, z
    // dominant in x and y, otherwise in x and z.
    const double ax = normal.x < 0 ? -normal.x : normal.x;
    const double ay = normal.y < 0 ? -normal.y : normal.y;
    const double az = normal.z < 0 ? -normal.z : normal.z;
    auto u = [&](Vec3 v) { return ax >= ay && ax >= az ? v.y : v.x; };
    auto w = [&](Vec3 v) { return az >= ax && az >= ay ? v.y : v.z; };
    const double qu = u(q), qw = w(q);
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const double ui = u(corners[i]), wi = w(corners[i]);
        const double uj = u(corners[j]), wj = w(corners[j]);
        // Only edges that straddle the point's row count, so horizontal edges never divide by
        // zero; each crossing right of the point flips the even-odd state.
        if ((wi > qw) != (wj > qw)) {
            const double cross = ui + (qw - wi) * (uj - ui) / (wj - wi);
            if (qu < cross) in = !in;
        }
    }
    return in;
}

// The nearer crossing of the line p + t d with an ellipsoid, if any (larger t).
bool hitEllipsoid(Vec3 centre, Vec3 radii, Vec3 p, Vec3 d, double& t) {
    // Scaling by the radii turns the ellipsoid into the unit sphere, leaving a quadratic in t; a
    // tangent ray with zero discriminant counts as a hit.
    const Vec3 o{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y, (p.z - centre.z) / radii.z};
    const Vec3 e{d.x / radii.x, d.y / radii.y, d.z / radii.z};
    const double a = dot(e, e);
    const double b = 2 * dot(o, e);
    const double c = dot(o, o) - 1;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    // The larger root is the crossing farthest along d, so it is positive whenever any part of the
    // ellipsoid lies ahead of p.
    t = (-b + std::sqrt(disc)) / (2 * a);
    return true;
}

}  // namespace

void Scene::rasterPolygon(const Primitive& p, int face, std::vector<Texel>& texels, int w, int h,
                          Camera cam) const {
    const Polygon& poly = p.polygon;
    Vec3 normal = poly.normal;
    double facing = dot(normal, kTowardViewer);
    // An edge-on face would divide by zero at the depth step further down.
    if (facing < 1e-9 && facing > -1e-9) return;  // seen edge-on
    if (facing < 0) {
        if (!poly.twoSided) return;
        normal = normal * -1;
    }
    std::vector<double> sx, sy;
    double top = 1e18, bottom = -1e18;
    for (const Vec3& c : poly.corners) {
        sx.push_back(cam.screenX(c));
        sy.push_back(cam.screenY(c));
        top = std::min(top, sy.back());
        bottom = std::max(bottom, sy.back());
    }
    const int firstRow = std::max(0, static_cast<int>(top) - 1);
    const int lastRow = std::min(h - 1, static_cast<int>(bottom) + 1);
    std::vector<double> crossings;
    const std::size_t n = sx.size();
    for (int j = firstRow; j <= lastRow; ++j) {
        const double yc = j + 0.5;
        crossings.clear();
        for (std::size_t a = 0, b = n - 1; a < n; b = a++) {
            // Half-open test at the row's centre: a corner lying exactly on yc is counted by one
            // of its edges only, and a horizontal edge by neither.
            if ((sy[a] <= yc && yc < sy[b]) || (sy[b] <= yc && yc < sy[a]))
                crossings.push_back(sx[a] + (yc - sy[a]) * (sx[b] - sx[a]) / (sy[b] - sy[a]));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up, first with second, third with fourth, so overlapping loops
        // follow the even-odd rule.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // i0 becomes the first pixel whose centre is at or right of the left crossing: for 3.2
            // the cast gives 2, then 2.5 < 3.2 moves it to 3.
            int i0 = static_cast<int>(crossings[k] - 0.5);
            while (i0 + 0.5 < crossings[k]) ++i0;
            while (i0 > 0 && i0 - 0.5 >= crossings[k]) --i0;
            for (int i = std::max(0, i0); i < w && i + 0.5 < crossings[k + 1]; ++i) {
                const Vec3 g = cam.ground(i + 0.5, yc);
                // cam.ground gives a point on the pixel's line of sight; stepping t along
                // kTowardViewer meets the polygon's plane, whose constant is offset.
                const double t = (poly.offset - dot(poly.normal, g)) / dot(poly.normal, kTowardViewer);
                const Vec3 pos = g + kTowardViewer * t;
                Sample sample{true, dot(pos, kTowardViewer), p.object, face, {}};
                sample.surface.pos = pos;
                sample.surface.normal = normal;
                sample.surface.s = dot(pos, poly.sAxis) - poly.sFrom;
                sample.surface.t = dot(pos, poly.tAxis) - poly.tFrom;
                sample.surface.width = poly.width;
                sample.surface.height = poly.height;
                offer(texels[static_cast<std::size_t>(j) * w + i], sample);
            }
        }
    }
}

void Scene::rasterEllipsoid(const Primitive& p, int face, std::vector<Texel>& texels, int w, int h,
                            Camera cam) const {
    const Ellipsoid& e = p.ellipsoid;
    // The pixel window is a square of the largest radius plus two around the centre's projection;
    // pixels in it that miss are skipped below.
    const double reach = std::max(e.radii.x, std::max(e.radii.y, e.radii.z)) + 2;
    const double cx = cam.screenX(e.centre), cy = cam.screenY(e.centre);
    const int i0 = std::max(0, static_cast<int>(cx - reach)), i1 = std::min(w - 1, static_cast<int>(cx + reach));
    const int j0 = std::max(0, static_cast<int>(cy - reach)), j1 = std::min(h - 1, static_cast<int>(cy + reach));
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const Vec3 g = cam.ground(i + 0.5, j + 0.5);
            double t = 0;
            if (!hitEllipsoid(e.centre, e.radii, g, kTowardViewer, t)) continue;
            const Vec3 pos = g + kTowardViewer * t;
            const Vec3 local = pos - e.centre;
            Sample sample{true, dot(pos, kTowardViewer), p.object, face, {}};
            sample.surface.pos = pos;
            // The gradient of the ellipsoid's equation; for a sphere it reduces to the direction
            // from the centre.
            sample.surface.normal = normalize(Vec3{local.x / (e.radii.x * e.radii.x),
                                                   local.y / (e.radii.y * e.radii.y),
                                                   local.z / (e.radii.z * e.radii.z)});
            sample.surface.s = local.x;
            sample.surface.t = local.z;
            offer(texels[static_cast<std::size_t>(j) * w + i], sample);
        }
    }
}

bool Scene::shadowed(Vec3 from, int face, const std::vector<std::size_t>& casters) const {
    const Vec3 light = towardLight();
    for (std::size_t k : casters) {
        const Primitive& p = primitives_[k];
        // A surface never shadows itself through its own primitive, though other primitives of its
        // object can shadow it.
        if (static_cast<int>(k) == face) continue;
        if (p.isPolygon) {
            const Polygon& poly = p.polygon;
            const Vec3 toCentre = poly.centre - from;
            const double along = dot(toCentre, light);
            // Bounding-sphere rejects: the sphere lies wholly behind the point as seen from the
            // light, or the light ray passes farther than radius from its centre.
            if (along < -poly.radius) continue;
            const Vec3 aside = toCentre - light * along;
            if (dot(aside, aside) > poly.radius * poly.radius) continue;
            const double denom = dot(poly.normal, light);
            if (denom < 1e-9 && denom > -1e-9) continue;
            const double t = (poly.offset - dot(poly.normal, from)) / denom;
            // Hits within 0.05 of the start are ignored, on top of the 0.2 lift that shade gives
            // the start point.
            if (t <= 0.05) continue;
            if (insidePolygon(poly.corners, poly.normal, from + light * t)) return true;
        } else {
            double t = 0;
            if (!hitEllipsoid(p.ellipsoid.centre, p.ellipsoid.radii, from, light, t)) continue;
            if (t > 0.05) return true;
        }
    }
    return false;
}

Image Scene::render(int width, int height, Camera camera) const {
    std::vector<Texel> texels(static_cast<std::size_t>(width) * height);
    for (std::size_t k = 0; k < primitives_.size(); ++k) {
        const Primitive& p = primitives_[k];
        if (p.isPolygon)
            rasterPolygon(p, static_cast<int>(k), texels, width, height, camera);
        else
            rasterEllipsoid(p, static_cast<int>(k), texels, width, height, camera);
    }
    std::vector<std::size_t> casters;
    for (std::size_t k = 0; k < primitives_.size(); ++k)
        if (primitives_[k].material->castsShadow) casters.push_back(k);

    Image out(width, height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const Texel& tx = texels[static_cast<std::size_t>(j) * width + i];
            if (!tx.shown.filled) continue;
            Colour c = shade(tx.shown, casters);
            // Only where no ghost lies in front of the shown surface is the pixel outlined; under
            // a ghost the shading shows without a line.
            if (tx.front.face == tx.shown.face) c = outlined(c, texels, i, j, width, height);
            out.set(i, j, packed(c));
        }
    }
    return out;
}

Colour Scene::shade(const Sample& sample, const std::vector<std::size_t>& casters) const {
    const Material& m = *primitives_[sample.face].material;
    Surface s = sample.surface;
    // A material's normal function can bend the normal before both the albedo and the light use
    // it.
    if (m.normal) s.normal = m.normal(s);
    const Colour albedo = m.albedo(s);
    if (!m.lit) return albedo;
    double direct = dot(s.normal, towardLight());
    if (direct < 0) direct = 0;
    // Shadow rays go out only from surfaces that face the light, from a point lifted 0.2 along the
    // normal so they do not start inside the surface.
    if (direct > 0 && shadowed(s.pos + s.normal * 0.2, sample.face, casters)) direct *= kShadowKeeps;
    return albedo * (kAmbientTint * kAmbient + kLightTint * (kDiffuse * direct));
}

// The dark outline on the near side of a silhouette, and a darker line along a fold of one object. The
// neighbours are judged by the nearest surfaces of all, ghosts included.
Colour Scene::outlined(Colour c, const std::vector<Texel>& texels, int i, int j, int width, int height) const {
    const Sample& p = texels[static_cast<std::size_t>(j) * width + i].front;
    const Material& m = *primitives_[p.face].material;
    // The ground never gets lines of its own, nor does any material with outlined off.
    if (!m.outlined || p.object == kGround) return c;
    bool edge = false, crease = false;
    const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
        const int ni = i + di[k], nj = j + dj[k];
        if (ni < 0 || nj < 0 || ni >= width || nj >= height) continue;
        const Sample& q = texels[static_cast<std::size_t>(nj) * width + ni].front;
        if (!q.filled) {
            edge = true;
        } else if (m.terrain) {
            // Terrain gets a line only at a drop of more than kFarBehind, against any neighbour,
            // so its rolling slopes stay unlined.
            if (q.depth < p.depth - kFarBehind) edge = true;
        } else if (q.object == kGround) {
            edge = true;
        } else if (q.object != p.object) {
            // Only the nearer side gets the line: the neighbour must lie more than kBehind farther
            // away, and from the neighbour's side the step runs the wrong way.
            if (q.depth < p.depth - kBehind) edge = true;
        } else if (q.depth < p.depth - kFarBehind) {
            edge = true;
        } else if (q.face != p.face && (k == 0 || k == 2)) {
            if (dot(q.surface.normal, p.surface.normal) < 0.97) crease = true;
        }
    }
    if (edge) return outlineOf(c);
    if (crease) return c * 0.78;
    return c;
}

}  // namespace pictures
