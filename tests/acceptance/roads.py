"""The product's main roads, walked in order in one launch of the app, each from where the one
before left the window."""

import roads_course
import roads_offline
import roads_social
import roads_start

ROADS = [
    roads_start.login_by_keyboard,
    roads_start.startup_advertisement,
    roads_start.home_arrangement,
    roads_course.course_video_to_completion,
    roads_social.colleague_timeline,
    roads_social.post_with_two_pictures,
    roads_offline.download_and_open_offline,
]
