#pragma once
// The shapes buildings are made of, placed in cells along X and Y and in screen pixels upward.

#include <functional>
#include <vector>

#include "scene.h"

namespace pictures {

// A rectangle of the ground: x0..x1 along X, y0..y1 along Y, in cells.
struct Area {
    double x0, y0, x1, y1;
    double midX() const { return (x0 + x1) / 2; }
    double midY() const { return (y0 + y1) / 2; }
    Area inset(double d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
};

// Adds a face whose corners are put in the order that faces away from `inner`.
void outwardFace(Scene& scene, std::vector<Vec3> corners, Vec3 inner, MaterialRef m, int object);

// An upright box from height z0 to z1 (pixels). The top is left off when `top` is empty.
void box(Scene& scene, int object, Area a, double z0, double z1, MaterialRef walls, MaterialRef top);
// A gable roof over `a` from the eaves at zEave to the ridge at zRidge, the ridge running along X or Y,
// with its two gable ends.
void gableRoof(Scene& scene, int object, Area a, double zEave, double zRidge, bool ridgeAlongX, MaterialRef roof,
               MaterialRef gable);
// A hipped roof: a ridge of the given length share along the longer side, sloping on all four sides.
void hipRoof(Scene& scene, int object, Area a, double zEave, double zRidge, double ridgeShare, MaterialRef roof);
// An upright prism of `sides` faces around (cx, cy) with the given radius in cells.
void cylinder(Scene& scene, int object, double cx, double cy, double radius, double z0, double z1, int sides,
              MaterialRef wall, MaterialRef top);
// A cone (or pyramid for few sides) from a ring at z0 to its point at z1; the ring's first corner lies
// `turn` of a whole turn away from the X axis.
void cone(Scene& scene, int object, double cx, double cy, double radius, double z0, double z1, int sides,
          MaterialRef m, double turn = 0);
// A thin upright board between two ground points, from z0 to z1, seen from both sides.
void board(Scene& scene, int object, double xA, double yA, double xB, double yB, double z0, double z1,
           MaterialRef m);
// A flat patch lying on the ground (or at height z), seen from above.
void patch(Scene& scene, int object, const std::vector<std::pair<double, double>>& cells, double z, MaterialRef m);
// A rounded blob: an ellipsoid with its centre at (cx, cy, z) and radii in cells across and pixels up.
void blob(Scene& scene, int object, double cx, double cy, double z, double radius, double heightRadius,
          MaterialRef m);

// A rolling surface over `a` on a grid of `step` cells, its height in pixels given by `height`(gx, gy);
// squares whose corners all lie at or below `floor` are left out.
void heightfield(Scene& scene, int object, Area a, double step, const std::function<double(double, double)>& height,
                 MaterialRef m, double floor);
// A material for such a surface: `albedo`(gx, gy, height) and the surface's own rounded normal.
MaterialRef rollingGround(std::function<double(double, double)> height,
                          std::function<Colour(double, double, double)> albedo);

}  // namespace pictures
