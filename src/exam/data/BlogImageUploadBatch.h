#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

// Uploads the pictures of one send all at once, as "0.jpg", "1.jpg" and so on, and hands
// back their addresses in the pictures' order, whatever order the answers come in. The first
// failure ends the send: later answers are not used. Callbacks run on the main thread.
class BlogImageUploadBatch final
{
public:
    // What an answer that names no unanswered picture of the send (a foreign or repeated
    // file name) does: fail the send, or take the first place still free once every answer
    // is in.
    enum class StrayAnswer { Fail, FirstFreePlace };

    struct Callbacks
    {
        std::function<void(const QStringList &paths)> done;
        std::function<void(const QString &message)> failed;
        // Asked before each answer is used; false drops the answer (a newer send, a screen
        // gone). Empty: always wanted.
        std::function<bool()> wanted;
    };

    static constexpr const char *strayAnswerMessage = "图片上传失败";

    // No pictures: done at once with no address.
    static void start(const QList<QImage> &pictures, StrayAnswer stray, Callbacks callbacks);
};
