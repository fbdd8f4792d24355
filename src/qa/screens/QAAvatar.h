#pragma once

#include <QString>

class Button;
class QUrl;

// The photo on a Q&A avatar button: the placeholder at once, the picture when it arrives.
namespace QAAvatar {

// Cancels the load `token` names, if any, and starts a new one whose token it stores.
void load(Button *button, const QUrl &url, const QString &placeholder, quint64 &token);
// Cancels a load started by load().
void cancel(quint64 &token);
// Round, clipped to its circle.
void makeRound(Button *button);
// Read as the person's ("<name>的头像"), or as `unnamed` while the person has no name.
void nameAfter(Button *button, const QString &person, const QString &unnamed);

} // namespace QAAvatar
