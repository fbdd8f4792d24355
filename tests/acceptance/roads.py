"""The product's main roads, walked in order in one launch of the app, each from where the one
before left the window. The offline road comes last: it stops the back end, which forgets its
sessions, so the app meets a login again."""

import roads_course
import roads_exam
import roads_exam_kept
import roads_faults
import roads_files
import roads_focus
import roads_keyboard_readers
import roads_keys
import roads_log
import roads_menu
import roads_offline
import roads_pages_coins
import roads_pages_notice
import roads_pages_reports
import roads_personal
import roads_qa
import roads_rewards
import roads_screen_reader
import roads_segments
import roads_social
import roads_start
import roads_tenants
import roads_ways_in

ROADS = [
    roads_start.first_login_by_keyboard,
    roads_start.startup_advertisement,
    roads_start.advertisement_page_stays_remote,
    # Early: the back end it starts again forgets what the roads before it did in its world.
    roads_pages_reports.report_page_on_a_server_dropping_kept_connections,
    roads_start.home_arrangement,
    roads_faults.one_font_family,
    roads_menu.menu_by_keyboard,
    roads_menu.menu_by_screen_reader,
    roads_ways_in.lottery_from_the_menu_by_keyboard,
    roads_ways_in.hubs_and_screens_from_the_menu_by_screen_reader,
    roads_ways_in.memory_curve_from_its_task_row,
    roads_ways_in.personal_and_message_ways_in,
    roads_ways_in.home_more_pages_by_screen_reader,
    roads_ways_in.courses_to_learn_from_a_system_message,
    roads_ways_in.every_list_row_has_a_way_in,
    roads_segments.exam_centre_segments_by_keyboard,
    roads_segments.menu_stands_still_under_a_question,
    roads_exam.exam_sat_to_pass,
    roads_exam.exam_sat_to_fail_by_keyboard,
    roads_focus.back_to_the_opener,
    roads_course.course_video_to_completion,
    roads_faults.home_row_follows_study,
    roads_exam.exercise_run_to_its_end,
    roads_exam.course_exam_from_its_course,
    roads_faults.practice_bars_come_back_by_mouse,
    roads_social.colleague_timeline,
    roads_social.post_with_two_pictures,
    roads_focus.composer_by_keyboard,
    roads_qa.qa_question_list_pages,
    roads_qa.qa_ask_with_picture,
    roads_qa.qa_answer,
    roads_qa.qa_comment_on_answer,
    roads_ways_in.follows_from_an_askers_home_page,
    roads_pages_reports.report_chart_read_as_its_table,
    roads_pages_reports.latest_logins_tree_opens_departments,
    roads_pages_reports.credit_total_is_my_credits,
    roads_rewards.welfare_sign_in,
    roads_rewards.welfare_take_reward,
    roads_focus.rows_and_screens_say_their_state,
    roads_rewards.coin_store_exchange,
    roads_pages_coins.coin_ledger_paged_by_wheel,
    roads_pages_coins.lottery_draw_leaves_the_store,
    roads_personal.learning_reminder,
    roads_personal.signature_changed,
    roads_faults.avatar_from_the_library,
    roads_personal.journal_opens_where_it_was_left,
    roads_pages_notice.notice_read_with_its_document,
    roads_focus.pdf_over_its_notice,
    roads_focus.message_tabs_by_keyboard,
    roads_personal.logout,
    roads_screen_reader.screen_reader_only,
    roads_keys.keyboard_only,
    roads_keyboard_readers.photo_viewer_by_keyboard,
    roads_files.document_on_a_full_disk_goes_on,
    roads_keyboard_readers.pdf_courseware_by_keyboard,
    roads_focus.rating_by_screen_reader,
    roads_keyboard_readers.evaluation_after_a_click,
    roads_keyboard_readers.browser_page_where_it_shows,
    roads_exam_kept.exam_answer_survives_a_kill,
    roads_exam_kept.exam_time_notices_reach_a_screen_reader,
    roads_offline.download_and_open_offline,
    roads_log.no_reply_failed_twice,
    roads_files.read_only_documents_said_once,
    roads_files.documents_owner_only,
    # Logs li out for good: the last road.
    roads_tenants.second_tenant_sees_only_its_own,
]
