/*
 * Computes the great-circle distance and the short- and long-path bearings between two positions
 * on a sphere of radius kEarthRadiusKm. The distance uses the spherical law of cosines. The
 * bearing comes from an arctangent whose quadrant is fixed by the signs of its two terms.
 */
#include "GreatCircle.h"

#include <cmath>

namespace veluna {

namespace {

double radians(double degrees) {
    return degrees * kPi / 180;
}

// The arc cosine as pi/2 - arctan(c / sqrt(1 - c^2)), with c held to -1..1 so that opposite and equal
// positions give pi and 0 without a division by zero.
double centralAngle(double c) {
    if (c >= 1)
        return 0;
    if (c <= -1)
        return kPi;
    return kPi / 2 - std::atan(c / std::sqrt(1 - c * c));
}

} // namespace

GreatCirclePath greatCirclePath(double ownLatitude, double ownLongitude, double latitude, double longitude) {
    GreatCirclePath p;
    const double phi1 = radians(ownLatitude);
    const double phi2 = radians(latitude);
    const double dLambda = radians(longitude) - radians(ownLongitude);
    // The degree inputs are compared exactly. For the same point the distance stays 0, and the
    // bearings are 0 and 180.
    const bool samePoint = ownLatitude == latitude && ownLongitude == longitude;

    if (!samePoint) {
        const double c =
            std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(dLambda);
        p.DistanceKm = centralAngle(c) * kEarthRadiusKm;
    }
    p.DistanceMi = p.DistanceKm / kKmPerMile;

    if (samePoint) {
        p.Azimuth = 0;
        p.LongPath = 180;
        return p;
    }
    if (ownLatitude == 0 && latitude == 0) {
        // East is chosen by the smaller longitude alone, without looking across the 180 meridian:
        // from 170 to -170 this gives 270.
        const bool east = ownLongitude < longitude;
        p.Azimuth = east ? 90 : 270;
        p.LongPath = east ? 270 : 90;
        return p;
    }
    const double a = std::sin(dLambda);
    const double h = std::cos(phi1) * std::tan(phi2) - std::sin(phi1) * std::cos(dLambda);
    double theta;
    if (h == 0) {
        // A zero h means due east or west: pi/2 when a = sin(dLambda) >= 0, and 3pi/2 when a < 0.
        theta = a < 0 ? 3 * kPi / 2 : kPi / 2;
    } else {
        theta = std::atan(a / h);
        // atan gives -pi/2..pi/2. Adding pi for h < 0, or 2pi for a negative angle, brings theta
        // into 0..2pi. Example: a = -1 and h = -1 give pi/4 + pi, which is 225 degrees.
        if (h < 0)
            theta += kPi;
        else if (theta < 0)
            theta += 2 * kPi;
    }
    p.Azimuth = theta * kDegreesPerRadian + 0.0; // + 0.0 turns a negative zero into 0
    p.LongPath = p.Azimuth + 180;
    if (p.LongPath >= 360)
        p.LongPath -= 360;
    return p;
}

} // namespace veluna
