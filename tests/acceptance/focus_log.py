"""The focus as a screen reader hears it: every object the app says took the focus, with what it
was as it was told, kept from the start of the road's last action (a press, a key) on. A
reader that is told of a thing a person cannot see (a control of the screen being covered)
starts its name and is cut off by the next."""

import pyatspi
from gi.repository import GLib


class Told:
    def __init__(self, role, name, showing, gone):
        self.role = role
        self.name = name
        self.showing = showing
        self.gone = gone

    def __str__(self):
        return "%s %r" % (self.role, self.name)


class FocusLog:
    def __init__(self):
        self._told = []
        self._mark = 0
        self.window_at_action = None
        # The object last told as taking the focus: where a key lands, found without walking
        # the whole tree (a page's is large, and a road presses many keys).
        self.last = None
        pyatspi.Registry.registerEventListener(self._seen, "object:state-changed:focused")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._seen, "object:state-changed:focused")

    def _seen(self, event):
        if not event.detail1:
            return
        try:
            source = event.source
            self.last = source
            states = source.getState()
            self._told.append(Told(source.getRoleName(), (source.name or "").strip(),
                                   states.contains(pyatspi.STATE_SHOWING), False))
        except Exception:  # gone as it was told: a page taken away takes its objects along
            self._told.append(Told("?", "", False, True))

    def pump(self):
        """Hears what the app told since the last pump, while what it names is there to ask."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def start_action(self, window=None):
        """What is told from now on follows the action about to be taken, on the window named
        `window`."""
        self.pump()
        self._mark = len(self._told)
        self.window_at_action = window
        # Only the told since the last action are read: the older ones are let go.
        if self._mark > 1000:
            self._told = self._told[self._mark:]
            self._mark = 0

    def since_action(self):
        self.pump()
        return self._told[self._mark:]

    def hidden_since_action(self):
        """The objects told as focused since the last action that did not show as they were
        told (gone ones aside: a page taken away is no thing a person could see either)."""
        return [told for told in self.since_action() if not told.showing and not told.gone]

    def focused_now(self):
        """The object last told as taking the focus, if it still has it and shows; else None."""
        self.pump()
        try:
            states = self.last.getState() if self.last is not None else None
            if states is not None and states.contains(pyatspi.STATE_FOCUSED) and states.contains(pyatspi.STATE_SHOWING):
                return self.last
        except Exception:  # gone since
            pass
        return None
