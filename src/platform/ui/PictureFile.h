#pragma once

class QImage;
class QString;

// Pictures read from files a user picks, which may be anything: only a file whose first bytes
// are those of a picture counts, a large picture is decoded straight to the size it is shown at
// (never whole: an 8000 × 8000 picture would take more memory than decoding allows), and a
// picture cut short can be refused rather than shown grey where its data ends. Any thread.
namespace PictureFile {

// Whether the file's first bytes are those of a picture format the app reads.
bool isPicture(const QString &path);

// The picture, at most `maxSide` pixels on its longer side, turned as the camera held it. Null
// when the file is no picture or cannot be decoded, and, with `whole`, when its data ends
// before the picture does.
QImage read(const QString &path, int maxSide, bool whole);

} // namespace PictureFile
