#pragma once

class QString;
class WriteCommentController;

// The screen that sends what the comment writer wrote.
class WriteCommentDelegate
{
public:
    virtual ~WriteCommentDelegate() = default;
    // Send this comment; the writer stays open, its send button off until resetSendButton.
    virtual void writeCommentController(WriteCommentController *writer, const QString &comment) = 0;
    // The user opened the @ choice.
    virtual void writeCommentControllerAtSomeone(WriteCommentController *writer) = 0;
};
