#pragma once
// A small renderer for the board's pictures: flat polygons and ellipsoids in the world of geometry.h,
// sampled at pixel centres (hard outlines, no anti-aliasing), the nearest surface winning each pixel.
// Surfaces are lit from the upper left with cast shadows, and every object gets a thin dark outline where it
// meets the ground or something behind it.

#include <functional>
#include <memory>
#include <vector>

#include "colour.h"
#include "geometry.h"
#include "image.h"

namespace pictures {

// What a material sees at one pixel.
struct Surface {
    Vec3 pos;     // the world point
    Vec3 normal;  // toward the viewer's side of the surface
    double s = 0;  // across the face in world units, from its left end as the viewer sees it
    double t = 0;  // up the face, from its lowest point
    double width = 0;   // the face's extent across and up
    double height = 0;
};

struct Material {
    std::function<Colour(const Surface&)> albedo;
    std::function<Vec3(const Surface&)> normal;  // optional: a shape of its own (rounded hills, waves)
    bool outlined = true;     // dark outline where it meets the ground or something behind
    bool terrain = false;     // a rolling surface: outlined only against what lies well behind it
    bool castsShadow = true;
    bool lit = true;          // false: the albedo is the final colour
    // A ghost is never shown: it casts its shadow and hides the outline where a shape runs on beyond the
    // picture (a wall into the next cell), and the picture shows what lies behind it.
    bool ghost = false;
};
using MaterialRef = std::shared_ptr<const Material>;

MaterialRef solid(Colour c);
MaterialRef textured(std::function<Colour(const Surface&)> albedo);
// The same material with other flags.
MaterialRef flatOnGround(std::function<Colour(const Surface&)> albedo);  // no outline, casts no shadow
MaterialRef ghostOf(const MaterialRef& m);

constexpr int kGround = 0;  // object number of the ground: never outlined

class Scene {
public:
    int newObject() { return ++lastObject_; }

    // A flat polygon (corners in order). One-sided polygons are seen only from the side their corners
    // turn anticlockwise toward, seen from the viewer; two-sided ones from both.
    void polygon(const std::vector<Vec3>& corners, MaterialRef material, int object, bool twoSided = false);
    void ellipsoid(Vec3 centre, Vec3 radii, MaterialRef material, int object);

    Image render(int width, int height, Camera camera) const;

private:
    struct Polygon {
        std::vector<Vec3> corners;
        Vec3 normal;
        double offset = 0;
        Vec3 sAxis, tAxis;
        double sFrom = 0, tFrom = 0, width = 0, height = 0;
        bool twoSided = false;
        Vec3 centre;
        double radius = 0;
    };
    struct Ellipsoid {
        Vec3 centre, radii;
    };
    struct Primitive {
        MaterialRef material;
        int object = 0;
        bool isPolygon = true;
        Polygon polygon;
        Ellipsoid ellipsoid;
    };
    struct Sample;
    struct Texel;
    void offer(Texel& texel, const Sample& sample) const;

    void rasterPolygon(const Primitive& p, int face, std::vector<Texel>& texels, int w, int h, Camera cam) const;
    void rasterEllipsoid(const Primitive& p, int face, std::vector<Texel>& texels, int w, int h,
                         Camera cam) const;
    bool shadowed(Vec3 from, int face, const std::vector<std::size_t>& casters) const;
    Colour shade(const Sample& sample, const std::vector<std::size_t>& casters) const;
    Colour outlined(Colour c, const std::vector<Texel>& texels, int i, int j, int width, int height) const;

    std::vector<Primitive> primitives_;
    int lastObject_ = 0;
};

}  // namespace pictures
