/*
 * Builds the subviews of a ranking row once and refills them for each entry. The constructor
 * creates them all up front; setModel then picks the medal picture or the place number and fills
 * in the texts, and layoutSubviews arranges them in columns that depend on the row's width. Rows
 * are reused, so setModel sets both hidden flags on every call.
 */
#include "exam/screens/MyExamRankCell.h"

#include "coursescreens/screens/ExamNumberText.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

MyExamRankCell::MyExamRankCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    m_ivRank = new ImageView;
    m_lblRank = new Label;
    m_lblRank->setTextAlignment(Qt::AlignCenter);
    m_lblName = new Label;
    m_lblDuration = new Label;
    m_lblScore = new Label;
    m_lblScore->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (Label *label : {m_lblRank, m_lblName, m_lblDuration, m_lblScore}) {
        label->setFont(Font::systemFont(15));
        label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
        contentView()->addSubview(label);
    }
    // Has to follow the loop, which gives all four labels the darker colour.
    m_lblDuration->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    contentView()->addSubview(m_ivRank);
    setSelectionStyle(SelectionStyle::None);
}

MyExamRankCell::~MyExamRankCell() = default;

void MyExamRankCell::setModel(const MyExamRankCellModel &model)
{
    m_model = model;
    const bool medal = model.rank >= 1 && model.rank <= 3;
    m_ivRank->setHidden(!medal);
    m_lblRank->setHidden(medal);
    if (medal) {
        const Image medals[] = {Image::named(QStringLiteral("courses_no1")), Image::named(QStringLiteral("courses_no2")),
                                Image::named(QStringLiteral("courses_no3"))};
        // Ranks start at 1 and the array at 0, so rank 3 takes medals[2]. The medal test above
        // keeps the index within 0 to 2.
        m_ivRank->setImage(medals[model.rank - 1]);
        // The picture replaces the number, so the place is given here as text.
        m_ivRank->setAccessibilityLabel(QStringLiteral("第%1名").arg(model.rank));
    } else {
        m_lblRank->setText(QString::number(model.rank));
    }
    m_lblName->setText(model.name);
    m_lblDuration->setText(model.spentTime);
    m_lblScore->setText(ExamNumberText::decimalText(model.score));
    m_lblScore->setTextColor(AppColor::colorWithHexString(model.rank <= 3 ? QStringLiteral("#fe420f")
                                                                          : QStringLiteral("#3b3b3b")));
    setNeedsLayout();
}

void MyExamRankCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    // In a row 400 wide the name spans 60 to 200, the time 200 to 320 and the score 325 to 385,
    // which leaves 15 at the right edge.
    m_ivRank->setFrame(QRectF(15, (height - 30) / 2, 30, 30));
    m_lblRank->setFrame(QRectF(15, 0, 30, height));
    m_lblName->setFrame(QRectF(60, 0, width * 0.35, height));
    m_lblDuration->setFrame(QRectF(60 + width * 0.35, 0, width * 0.3, height));
    m_lblScore->setFrame(QRectF(width - 15 - 60, 0, 60, height));
}
