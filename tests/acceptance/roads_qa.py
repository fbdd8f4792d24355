"""The Q&A tab's roads: its question list paged by the wheel, a question asked with a picture
from the album, an answer to it and a comment on that answer."""

from accessible_tree import check_tree
from roads_lists import page_with_wheel
from roads_nav import on_window, to_page, to_tab, type_text, wait_still
from steps import Heard, focused, requests_to, wait_pictures, wait_request, wait_sent_just_now
from ui import StepFailed

QUESTION = "Where can the weekly report template be found? (asked by the acceptance suite)"
ANSWER = "On the shared drive, under templates (answered by the acceptance suite)"
COMMENT = "Found it there, thanks (commented by the acceptance suite)"

QUESTION_LIST = "/training/question/list?"


def qa_question_list_pages(screen):
    # The tab opens here for the first time in the launch: its list asks for its first page now.
    # A reader hears the switch of tabs.
    selections = Heard("selected")
    try:
        to_tab(screen, "问答")
        screen.wait_until(lambda: "问答" in selections.names(), "the switch to the tab 问答 told")
    finally:
        selections.close()
    questions = screen.wait("the question list", role="list", name="问答列表", timeout=20)
    screen.wait("the question list's rows", role="list item", within=questions, timeout=20)
    check_tree(screen, "the Q&A board")
    # Each picture of a person reads as theirs, as their name next to it does.
    avatars = [node.name for node in screen.all(role="button", within=questions) if node.name.endswith("头像")]
    if not avatars or any(not name.endswith("的头像") or name == "的头像" for name in avatars):
        raise StepFailed("the board's avatars read %s" % avatars)
    page_with_wheel(screen, questions, QUESTION_LIST, lambda path: "last_item_id=0&" in path, "the question list")


def qa_ask_with_picture(screen):
    to_tab(screen, "问答")
    screen.press("the ask button", role="button", name="提问")
    to_page(screen, "发布问题", "问答")
    type_text(screen, screen.wait("the question's text", role="text", name="内容"), QUESTION)
    check_tree(screen, "the question's composer")

    screen.press("the picture button", role="button", name="图片")
    screen.wait("the picture's choices", role="button", name="从手机相册选择")
    check_tree(screen, "the picture's choices")
    screen.press("the album choice", role="button", name="从手机相册选择")
    screen.wait("the albums", role="label", name="照片")
    screen.press("the album with the sample photos", role="list item", contains="相机胶卷")
    to_page(screen, "相机胶卷", "照片")
    # The picker's photos offer no accessible action yet: a tap picks one.
    photos = screen.wait_until(lambda: on_window(screen, contains="照片, "), "the album's photos")
    screen.click(wait_still(screen, photos[0], "the first photo"))
    screen.press("one photo picked", role="button", name="1/9 确认")
    to_page(screen, "发布问题", "相机胶卷")
    screen.wait("the picked picture in the composer", role="button", name="删除图片")

    uploads = len(requests_to(screen, "/training/question/upload", 200))
    added = len(requests_to(screen, "/training/question/add", 200))
    screen.press("the send button", role="button", name="确定")
    wait_request(screen, "/training/question/upload", "the picture's upload", count=uploads + 1)
    wait_request(screen, "/training/question/add", "the question sent", count=added + 1)

    to_page(screen, "问答", "发布问题")
    # The composer closed by itself: the focus comes back to the button that opened it, as the
    # reader hears before the person goes on. Pressed sooner, the row's page would meet the
    # board still settling its focus.
    ask = screen.wait("the ask button back on the board", role="button", name="提问")
    screen.wait_until(lambda: focused(ask), "the focus back on the ask button", timeout=5)
    row = screen.wait("the question at the top of the list", role="list item", contains=QUESTION, timeout=20)
    screen.press(row)
    _wait_question_page(screen)
    wait_pictures(screen, "/training/question/image/", "the question's picture on its page")
    check_tree(screen, "the question's page")


def qa_answer(screen):
    if not screen.first(role="label", name="问题详情"):
        to_tab(screen, "问答")
        screen.press("the asked question in the list", role="list item", contains=QUESTION)
        _wait_question_page(screen)
    answers = len(requests_to(screen, "/training/qa/answer/add", 200))
    screen.press("the answer button on the question's page", role="button", name="添加答案")
    to_page(screen, "添加答案", "问题详情")
    type_text(screen, screen.wait("the answer's text", role="text", name="内容"), ANSWER)
    check_tree(screen, "the answer's composer")
    screen.press("the send button", role="button", name="确定")
    wait_request(screen, "/training/qa/answer/add", "the answer sent", count=answers + 1)
    to_page(screen, "问题详情", "添加答案")
    screen.wait("the answer on the question's page", role="list item", contains=ANSWER)


def open_own_qa_space(screen):
    """The user's own Q&A space, from the Q&A tab's header."""
    to_tab(screen, "问答")
    # The button heads the list, which the roads before left scrolled down: turned back up, as
    # a person would, until it shows.
    questions = screen.wait("the question list", role="list", name="问答列表")

    def shown():
        if screen.first(role="button", name="我的问答"):
            return True
        screen.wheel_up(questions, 10)
        return False

    screen.wait_until(shown, "the list's head turned into view")
    screen.press("the user's own Q&A space", role="button", name="我的问答")
    to_page(screen, "个人空间", "问答")


def qa_comment_on_answer(screen):
    # The user's footprints lead to the answer's own page, where comments are written.
    open_own_qa_space(screen)
    check_tree(screen, "the user's own Q&A space")
    screen.press("the user's footprints", role="list item", name="我的足迹")
    to_page(screen, "我的足迹", "个人空间")
    answered = screen.wait("the answered question among the footprints", role="list item",
                           contains="回答了该问题 " + QUESTION)
    check_tree(screen, "the footprints")
    screen.press("the answer's details", role="button", name="查看详情", within=answered)
    to_page(screen, "回答详情", "我的足迹")
    screen.wait("the answer on its page", role="list item", contains=ANSWER)
    check_tree(screen, "the answer's page")

    comments = len(requests_to(screen, "/training/qa/comment/add", 200))
    screen.press("the comment button", role="button", name="写评论")
    type_text(screen, screen.wait("the comment's text", role="text", name="评论内容"), COMMENT)
    check_tree(screen, "the comment's composer")
    screen.press("the send button", role="button", name="发送")
    wait_request(screen, "/training/qa/comment/add", "the comment sent", count=comments + 1)
    comment = screen.wait("the comment under the answer", role="list item", contains=COMMENT)
    wait_sent_just_now(screen, comment, "the comment")


def _wait_question_page(screen):
    screen.wait("the question's page", role="label", name="问题详情")
    screen.wait_gone("the question list under the question's page", role="list", name="问答列表")
    screen.wait("the question on its page", role="label", name=QUESTION)

