"""The island as the menu's map draws it: towns, roads and coast by latitude and longitude, and
the projection from them to the map picture. Shared by make_map.py and make_menu.py."""

# The map's frame in degrees: a little sea on every side of the island.
LAT_TOP, LAT_BOTTOM = 9.95, 5.80
LON_LEFT, LON_RIGHT = 79.45, 82.05
# Size of the map on the menu's canvas (units of the 1280x720 reference); east-west degrees
# are shortened by the cosine of the island's latitude so that the shape is true.
MAP_H = 700
MAP_W = 434

# Town number (as the trip chooser counts them), name, latitude, longitude, and where its name
# goes beside the dot: right, left, above or below.
TOWNS = [
    (1, "Jaffna", 9.66, 80.01, "above"),
    (2, "Kilinochchi", 9.39, 80.40, "left"),
    (3, "Mullativu", 9.27, 80.81, "right"),
    (4, "Vavuniya", 8.75, 80.50, "right"),
    (5, "Mannar", 8.98, 79.90, "above"),
    (6, "Trincomalee", 8.59, 81.21, "right"),
    (7, "Anuradhapura", 8.31, 80.40, "right"),
    (8, "Polonnaruwa", 7.94, 81.00, "right"),
    (9, "Batticaloa", 7.71, 81.69, "below"),
    (10, "Matale", 7.47, 80.62, "right"),
    (11, "Kandy", 7.29, 80.63, "right"),
    (12, "Kurunegala", 7.49, 80.36, "left"),
    (13, "Puttalama", 8.04, 79.83, "above"),
    (14, "Nuwara Eliya", 6.95, 80.78, "right"),
]

# The thirteen road segments, each a polyline from one town to the other along the main road.
ROADS = {
    "A": [(9.66, 80.01), (9.66, 80.16), (9.60, 80.33), (9.555, 80.43), (9.44, 80.40), (9.39, 80.40)],
    "B": [(9.39, 80.40), (9.36, 80.55), (9.32, 80.70), (9.27, 80.81)],
    "C": [(9.39, 80.40), (9.20, 80.42), (9.00, 80.47), (8.75, 80.50)],
    "D": [(8.75, 80.50), (8.80, 80.30), (8.88, 80.12), (8.95, 79.98), (8.98, 79.90)],
    "E": [(8.75, 80.50), (8.68, 80.68), (8.60, 80.88), (8.60, 81.05), (8.59, 81.21)],
    "F": [(8.75, 80.50), (8.54, 80.49), (8.31, 80.40)],
    "G": [(8.31, 80.40), (8.13, 80.57), (8.04, 80.75), (7.99, 80.87), (7.94, 81.00)],
    "H": [(7.94, 81.00), (7.91, 81.10), (7.93, 81.40), (7.90, 81.53), (7.71, 81.69)],
    "I": [(8.31, 80.40), (8.10, 80.50), (7.86, 80.65), (7.65, 80.63), (7.47, 80.62)],
    "J": [(7.47, 80.62), (7.29, 80.63)],
    "K": [(7.29, 80.63), (7.37, 80.52), (7.49, 80.36)],
    "L": [(7.49, 80.36), (7.70, 80.22), (7.88, 80.00), (8.04, 79.83)],
    "M": [(7.29, 80.63), (7.16, 80.57), (7.05, 80.67), (6.95, 80.78)],
}

# The coast, clockwise from Point Pedro: down the east coast, round the south, up the west coast
# with the Mannar island, then the Jaffna lagoon and the peninsula.
COAST = [
    (9.83, 80.24), (9.72, 80.36), (9.58, 80.50), (9.45, 80.62), (9.33, 80.76), (9.27, 80.85),
    (9.12, 80.91), (9.00, 80.97), (8.92, 81.04), (8.80, 81.13), (8.68, 81.21), (8.62, 81.25),
    (8.56, 81.25), (8.53, 81.32), (8.40, 81.38), (8.25, 81.43), (8.10, 81.50), (7.92, 81.59),
    (7.73, 81.72), (7.55, 81.79), (7.40, 81.85), (7.15, 81.88), (6.95, 81.87), (6.80, 81.84),
    (6.60, 81.73), (6.38, 81.53), (6.22, 81.32), (6.11, 81.12), (6.01, 80.80), (5.92, 80.59),
    (5.97, 80.40), (6.03, 80.22), (6.20, 80.06), (6.42, 79.99), (6.58, 79.95), (6.93, 79.85),
    (7.21, 79.83), (7.58, 79.79), (7.90, 79.77), (8.10, 79.72), (8.30, 79.73), (8.45, 79.86),
    (8.62, 79.92), (8.80, 79.92), (8.93, 79.95), (8.94, 79.95), (9.00, 79.82), (9.05, 79.70),
    (9.11, 79.70), (9.07, 79.83), (9.035, 79.93), (9.01, 79.97), (9.15, 80.03), (9.30, 80.08), (9.42, 80.12),
    (9.47, 80.20), (9.50, 80.33), (9.55, 80.40), (9.60, 80.28), (9.625, 80.12), (9.635, 80.02),
    (9.68, 79.92), (9.74, 79.87), (9.80, 79.96), (9.82, 80.05), (9.83, 80.15),
]

# The hill country, which the map shades: centre and spread in degrees.
HILLS = (7.05, 80.72, 0.45)


def to_map(lat, lon):
    """Map units from the top left corner of the map."""
    x = (lon - LON_LEFT) / (LON_RIGHT - LON_LEFT) * MAP_W
    y = (LAT_TOP - lat) / (LAT_TOP - LAT_BOTTOM) * MAP_H
    return x, y
