#pragma once

// Distance and bearing from the station to an entity over the great circle.

namespace veluna {

struct GreatCirclePath {
    double DistanceKm = 0;
    double DistanceMi = 0;
    double Azimuth = 0;  // short path, degrees clockwise from north, 0 to below 360
    double LongPath = 0; // the azimuth turned by 180 degrees
};

constexpr double kPi = 3.1415926535897932385;
constexpr double kEarthRadiusKm = 6371.3;
constexpr double kKmPerMile = 1.6093;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Positions in degrees, north and east positive.
GreatCirclePath greatCirclePath(double ownLatitude, double ownLongitude, double latitude, double longitude);

} // namespace veluna
