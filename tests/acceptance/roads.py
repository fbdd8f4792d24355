"""The product's main roads, walked in order in one launch of the app, each from where the one
before left the window."""

import roads_start

ROADS = [
    roads_start.login_by_keyboard,
    roads_start.startup_advertisement,
    roads_start.home_arrangement,
]
