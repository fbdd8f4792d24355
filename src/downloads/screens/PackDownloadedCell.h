#pragma once

#include "downloads/screens/PackDownloadCell.h"
#include "platform/GuardedRef.h"

class Button;
class Label;
class PackDownloadedCellDelegate;

// A downloaded package: cover, title, size, and an update button while the server has a newer
// package that is not being fetched yet.
class PackDownloadedCell final : public PackDownloadCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackDownloadedCell)

public:
    static inline const QString identifier = QStringLiteral("PackDownloadedCell");

    explicit PackDownloadedCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~PackDownloadedCell() override;

    // Not owned; forgotten when its QObject goes.
    void setDelegate(PackDownloadedCellDelegate *delegate);
    // The update button's action.
    void update();

    ImageView *ivCover() const { return m_ivCover; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblCurrentSize() const { return m_lblCurrentSize; }
    Label *lblStatus() const { return m_lblStatus; }
    Button *btnUpdate() const { return m_btnUpdate; }

    void layoutSubviews() override;

private:
    GuardedRef<PackDownloadedCellDelegate> m_delegate;
    ImageView *m_ivCover = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblCurrentSize = nullptr;
    Label *m_lblStatus = nullptr;
    Button *m_btnUpdate = nullptr;
};
