#pragma once

#include <QByteArray>
#include <QString>

// The PDF files the development back end serves for document coursewares, made at start with
// the platform's PDF writer: a lecture of several pages of Chinese text, a page holding http,
// mailto and file links, a damaged copy, one without pages and an HTML page behind a ".pdf"
// name. Made once per process.
namespace PdfSamples {

inline const QString kLecture = QStringLiteral("lecture.pdf");
inline const QString kLinks = QStringLiteral("links.pdf");
inline const QString kDamaged = QStringLiteral("damaged.pdf");
inline const QString kEmpty = QStringLiteral("empty.pdf");
inline const QString kHtml = QStringLiteral("html.pdf");
inline const QString kMissing = QStringLiteral("missing.pdf");
constexpr int kLecturePages = 6;

QByteArray lecture();
QByteArray links();
QByteArray damaged();
QByteArray empty();
QByteArray html();
// The file served under a sample name; empty for an unknown one.
QByteArray named(const QString &name);

} // namespace PdfSamples
