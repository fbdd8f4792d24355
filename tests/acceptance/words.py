"""The app's own words are Chinese: a button, a page tab, a menu item or an alert that a screen
reader reads in English is a word the app forgot to translate. Texts the back end sends (course
titles, names) may hold Latin letters; they show on labels and rows, which are not looked at
here, and a name that holds any Chinese is taken as written on purpose (units, product names
inside a Chinese text)."""

import re

import pyatspi

# Where the app speaks in its own words rather than showing data.
CHROME_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_ALERT,
    pyatspi.ROLE_DIALOG,
    pyatspi.ROLE_NOTIFICATION,
}
# A word of a language written in Latin letters: two letters or more, not all capitals (an
# abbreviation such as "ID" or "PDF" is how Chinese screens write those too).
ENGLISH_WORD = re.compile(r"[A-Za-z]*[a-z][A-Za-z]*")
CHINESE = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")


def english_word(role, name):
    """The English word in an object of the app's chrome, or None."""
    if role not in CHROME_ROLES or not name or CHINESE.search(name):
        return None
    for word in ENGLISH_WORD.findall(name):
        if len(word) >= 2:
            return word
    return None


def english(node, role, name):
    """A fault line when the showing object reads English words, as unusable() lists them."""
    word = english_word(role, name)
    if word is None:
        return []
    return ["English (%r) where the app speaks Chinese: %s %r" % (word, node.getRoleName(), name)]
