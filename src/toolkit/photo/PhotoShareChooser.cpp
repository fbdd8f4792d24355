/*
 * Offers the activities on an action sheet, runs the chosen one through PhotoAlbum or
 * PhotoClipboard and reports through a single completion. Copying and cancelling report at once,
 * while saving reports later, when the background write has ended. The completion is wrapped
 * before the sheet is built, so the same check on the context covers all these paths.
 */
#include "toolkit/photo/PhotoShareChooser.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/ui/Image.h"
#include "toolkit/alert/ActionSheetQBBlockAdditions.h"
#include "toolkit/photo/PhotoAlbum.h"
#include "toolkit/photo/PhotoClipboard.h"

#include <QPointer>

namespace PhotoShareChooser {

namespace {

// The completion, while the context lives.
Completion completionWhileAlive(QObject *context, Completion completion)
{
    // The guard is tested when the completion runs, so a context destroyed while the sheet is open
    // or a save is under way silences the report; a null context silences it from the start.
    QPointer<QObject> guard(context);
    return [guard, completion](const QString &activity, bool completed) {
        if (guard && completion)
            completion(activity, completed);
    };
}

} // namespace

ActionSheet *present(const Image &image, const QStringList &texts, BarButtonItem *origin, QObject *context,
                     Completion completion)
{
    const QImage picture = image.toImage();
    QPointer<QObject> guard(context);
    const Completion finish = completionWhileAlive(context, std::move(completion));
    return ActionSheetQBBlockAdditions::actionSheetWithTitle(
        QString(), QString(), QStringList{saveTitle, copyTitle}, ActionSheetQBBlockAdditions::Origin(origin),
        [picture, texts, guard, finish](int index) {
            // The index follows the order of the titles above: 0 saves, 1 copies. Changing one
            // means changing the other.
            if (index == 0) {
                PhotoAlbum::saveImage(picture, guard, [finish](const QString &path) {
                    // An empty path is how saveImage tells of a failure.
                    finish(saveToAlbumActivity, !path.isEmpty());
                });
            } else if (index == 1) {
                // Texts "a" and "b" are copied as two lines; an empty list joins to a blank text,
                // which copyImage leaves out.
                finish(copyActivity, PhotoClipboard::copyImage(picture, texts.join(QLatin1Char('\n')).trimmed()));
            }
        },
        [finish] { finish(QString(), false); });
}

ActionSheet *presentText(const QString &text, View *origin, QObject *context, Completion completion)
{
    const Completion finish = completionWhileAlive(context, std::move(completion));
    return ActionSheetQBBlockAdditions::actionSheetWithTitle(
        QString(), QString(), QStringList{copyTitle}, ActionSheetQBBlockAdditions::Origin(origin),
        [text, finish](int index) {
            // The copy is made before finish is entered, so it happens even when the context is
            // gone and only the report is dropped.
            if (index == 0)
                finish(copyActivity, PhotoClipboard::copyText(text));
        },
        [finish] { finish(QString(), false); });
}

} // namespace PhotoShareChooser
