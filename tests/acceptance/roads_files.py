"""What the app left in its documents folder over the whole session."""

import os
import stat

from ui import StepFailed

# The photo library the suite fills with sample photos: the user's own place, not the app's.
PHOTO_LIBRARY = "Pictures"


def documents_owner_only(screen):
    """Every file the app wrote under its documents folder is readable by the owner only
    (0600 or stricter) and every folder is 0700, whoever wrote it: our own writers, the caches
    Qt keeps for us and the web engine's profile."""
    home = screen.session.home
    wrong = []
    seen = 0
    for folder, folders, files in os.walk(home):
        if folder == home and PHOTO_LIBRARY in folders:
            folders.remove(PHOTO_LIBRARY)
        for name in folders + files:
            path = os.path.join(folder, name)
            try:
                mode = os.lstat(path).st_mode
            except FileNotFoundError:
                continue  # a file the app let go of while the walk went on
            if stat.S_ISLNK(mode):
                continue  # a link's own mode means nothing; where it leads is walked or is not ours
            seen += 1
            bits = stat.S_IMODE(mode)
            if stat.S_ISDIR(mode) and bits != 0o700 or not stat.S_ISDIR(mode) and bits & 0o177:
                wrong.append("%s %04o" % (os.path.relpath(path, home), bits))
    if seen == 0:
        raise StepFailed("the documents folder %s holds nothing" % home)
    if wrong:
        raise StepFailed("%d of %d entries of the documents folder are not the owner's alone: %s"
                         % (len(wrong), seen, ", ".join(sorted(wrong)[:12])))
