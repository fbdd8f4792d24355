#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ActionSheet;
class BarButtonItem;
class Image;
class QObject;
class View;

// The in-window share chooser: for the photo viewers, save the picture to the album or copy
// it; for a text, copy it. The chosen activity runs, then the completion says which one it was and whether it
// succeeded; cancelling completes with no activity.
namespace PhotoShareChooser {

inline const QString saveToAlbumActivity = QStringLiteral("lumora.activity.SaveToAlbum");
inline const QString copyActivity = QStringLiteral("lumora.activity.Copy");
inline const QString saveTitle = QStringLiteral("保存到相册");
inline const QString copyTitle = QStringLiteral("拷贝");

using Completion = std::function<void(const QString &activityType, bool completed)>;

// Shows the chooser for a picture and its texts (copied beside it). The completion runs on
// the main thread while `context` lives.
ActionSheet *present(const Image &image, const QStringList &texts, BarButtonItem *origin, QObject *context,
                     Completion completion);
// Shows the chooser for one text, from a view: "拷贝" puts it on the clipboard.
ActionSheet *presentText(const QString &text, View *origin, QObject *context, Completion completion);

} // namespace PhotoShareChooser
