/*
 * Holds the picture names used in the sources against the picture table, and checks how the table
 * is read and drawn. The scan blanks comments, then string contents, looks for calls in the
 * blanked text and cuts the names out of the unblanked text at the same positions; this works only
 * because both blanking steps keep the length. Two tests read the real table, one feeds the parser
 * single lines, and the last builds a temporary bundle and clears the shared image cache before
 * and after its lookups.
 */
#include "common/TestSupport.h"

#include "platform/ui/Image.h"
#include "platform/ui/PictureTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The calls that take a picture's name. A wrapper that passes a literal name on to one of
// these belongs here too, so that its names are checked.
const QStringList kEntryPoints{QStringLiteral("Image::named")};

// LUMORA_SOURCE_DIR has to be defined by the build as a string literal. Callers append paths that
// begin with a slash.
QString sourceDir()
{
    return QStringLiteral(LUMORA_SOURCE_DIR);
}

// The text with comments blanked out (line breaks kept), so that only code is searched and
// a line number still points at the line.
QString withoutComments(const QString &text)
{
    // Characters are overwritten in place and never inserted or removed, so an index into the
    // result is also an index into the input.
    QString out = text;
    // One pass with a state for what the current character belongs to. Strings have states of
    // their own because comment signs inside them, as in a web address, must not start a comment.
    enum class In { Code, Line, Block, String, Char, Raw } in = In::Code;
    QString rawEnd;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        // At the last character this is a null QChar, which matches none of the signs tested
        // below.
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (in) {
        case In::Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                in = In::Line;
                // The second slash is blanked on the next turn, in the Line state.
                out[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                in = In::Block;
                out[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('R') && next == QLatin1Char('"')) {
                // The closing sequence of a raw string depends on its delimiter: for R"x(abc)x"
                // the text between quote and parenthesis is x, so rawEnd becomes )x". Backslashes
                // and plain quotes inside then end nothing.
                const qsizetype open = out.indexOf(QLatin1Char('('), i + 2);
                // Without an opening parenthesis no end can be worked out, so the rest is returned
                // as it stands.
                if (open < 0)
                    return out;
                rawEnd = QLatin1Char(')') + out.mid(i + 2, open - i - 2) + QLatin1Char('"');
                in = In::Raw;
                i = open;
            } else if (c == QLatin1Char('"')) {
                in = In::String;
            } else if (c == QLatin1Char('\'')) {
                in = In::Char;
            }
            break;
        case In::Line:
            if (c == QLatin1Char('\n'))
                in = In::Code;
            else
                out[i] = QLatin1Char(' ');
            break;
        case In::Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                // Both signs are blanked and the slash is stepped over, so that it cannot start
                // another comment together with what follows.
                out[i] = out[i + 1] = QLatin1Char(' ');
                ++i;
                in = In::Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        case In::String:
        case In::Char:
            // Skips the escaped character, so that \" does not end the string.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == (in == In::String ? QLatin1Char('"') : QLatin1Char('\'')))
                in = In::Code;
            break;
        case In::Raw:
            if (out.mid(i, rawEnd.size()) == rawEnd) {
                // Stops on the last character of the closing sequence; the loop's own step then
                // moves past it.
                i += rawEnd.size() - 1;
                in = In::Code;
            }
            break;
        }
    }
    return out;
}

// The code with the insides of string literals blanked (quotes and length kept), so that a
// call or a parenthesis inside a string counts for nothing.
QString withoutStringContents(const QString &code)
{
    // Expects code whose comments are already blanked: a lone quote or apostrophe in a comment
    // would otherwise be taken for the start of a literal.
    QString out = code;
    bool inString = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (!inString) {
            // Character literals are stepped over, or '"' would open a string. From the first
            // apostrophe, 2 more reaches the end of 'a' and 3 the end of '\n'.
            if (c == QLatin1Char('"'))
                inString = true;
            else if (c == QLatin1Char('\'') && i + 2 < out.size())
                i += out.at(i + 1) == QLatin1Char('\\') ? 3 : 2;
            continue;
        }
        // An escape is blanked as a pair, so \" does not close the string. The bounds check covers
        // a backslash that ends the text.
        if (c == QLatin1Char('\\')) {
            out[i] = QLatin1Char(' ');
            if (i + 1 < out.size())
                out[++i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('"')) {
            inString = false;
        } else if (c != QLatin1Char('\n')) {
            out[i] = QLatin1Char(' ');
        }
    }
    return out;
}

// Where the argument list of the call whose '(' is at `open` ends, in blanked code.
qsizetype closingParenthesis(const QString &blanked, qsizetype open)
{
    // The parenthesis at open raises the depth to 1 itself, and the search ends when the depth is
    // back at 0: in "(a(b)c)" it runs 1, 2, 1, 0 and gives index 6.
    int depth = 0;
    for (qsizetype i = open; i < blanked.size(); ++i) {
        if (blanked.at(i) == QLatin1Char('('))
            ++depth;
        else if (blanked.at(i) == QLatin1Char(')') && --depth == 0)
            return i;
    }
    // Never closed; the caller skips such a call.
    return -1;
}

// One literal name and the place of the call that holds it, as path:line with the path relative to
// the scanned folder.
struct NameUse
{
    QString name;
    QString where;
};

// Every string literal inside the arguments of an entry point's call, in every source file
// below `root`: a ternary or a wrapper call within the arguments counts as well.
QList<NameUse> literalNamesIn(const QString &root)
{
    QStringList alternatives;
    for (const QString &entry : kEntryPoints)
        alternatives << QRegularExpression::escape(entry);
    // The lookbehind refuses a word character or colon just before the name, so MyImage::named
    // does not match. The match ends with the parenthesis, which is why its position is
    // capturedEnd() - 1.
    const QRegularExpression call(QStringLiteral("(?<![\\w:])(?:%1)\\s*\\(").arg(alternatives.join(QLatin1Char('|'))));
    // Takes a backslash together with the character after it, so an escaped quote does not end the
    // name. Escapes are captured as written, not decoded.
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QList<NameUse> uses;
    // The iterator promises no order of files; uses are in text order only within one file.
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.hpp"), QStringLiteral("*.cc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Comments go first, because the next step relies on it.
        const QString code = withoutComments(QString::fromUtf8(file.readAll()));
        const QString blanked = withoutStringContents(code);
        for (auto match = call.globalMatch(blanked); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const qsizetype open = found.capturedEnd() - 1;
            const qsizetype close = closingParenthesis(blanked, open);
            if (close < 0)
                continue;
            // Cut from code, not from blanked, where the names are only spaces.
            const QString arguments = code.mid(open + 1, close - open - 1);
            // Line breaks before the call, plus one. A call spread over several lines is reported
            // at its first line, even for names further down.
            const int line = int(code.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1;
            for (auto names = literal.globalMatch(arguments); names.hasNext();)
                uses.append({names.next().captured(1), QStringLiteral("%1:%2").arg(QDir(root).relativeFilePath(path)).arg(line)});
        }
    }
    return uses;
}

PictureTable sourceTable()
{
    return PictureTable::fromFile(sourceDir() + QStringLiteral("/resources/images/pictures.txt"));
}

QByteArray svgSquare(const char *fill)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
                      "<rect width=\"24\" height=\"24\" fill=\"")
        + fill + "\"/></svg>";
}

} // namespace

TEST(NamedPictures, EveryLiteralNameInTheSourcesHasAnEntryInTheTable)
{
    const PictureTable table = sourceTable();
    // Stops here, since with an empty table each name found would fail and hide the real cause.
    ASSERT_FALSE(table.names().isEmpty()) << "no table at " << sourceDir().toStdString();
    const QList<NameUse> uses = literalNamesIn(sourceDir() + QStringLiteral("/src"));
    QStringList found;
    for (const NameUse &use : uses) {
        found << use.name;
        EXPECT_NE(table.find(use.name), nullptr) << use.where.toStdString() << ": no picture named \""
                                                 << use.name.toStdString() << "\" in resources/images/pictures.txt";
    }
    // The scan sees through wrappers and ternaries; were these missing, it would be blind.
    for (const char *known : {"common_no_data", "btn_back_off", "btn_back_on", "stars_gold_m"})
        EXPECT_TRUE(found.contains(QLatin1String(known))) << known;
}

TEST(NamedPictures, TheScanFindsNamesInEveryFormAndIgnoresComments)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("deep/er"));
    QFile file(root.path() + QStringLiteral("/deep/er/Screen.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The last two calls must yield nothing: one belongs to another class, the other is text
    // inside a string. The one before them has a parenthesis in its name, which must not upset the
    // search for the end of the arguments.
    file.write("// Image::named(QStringLiteral(\"in_a_comment\"))\n"
               "/* Image::named(\"in_a_block\") */ auto a = Image::named(QStringLiteral(\"plain\"));\n"
               "auto b = Image::named(\n  on ? u\"on_state\"_s\n     : QLatin1String(\"off_state\"));\n"
               "auto c = Image::named(QStringLiteral(\"with (paren\"));\n"
               "auto d = MyImage::named(QStringLiteral(\"other_class\"));\n"
               "auto e = QString(\"Image::named(\\\"in_a_string\\\")\");\n");
    // Closing flushes the text to disk before the scan opens the file by its path.
    file.close();
    QStringList names;
    QStringList lines;
    for (const NameUse &use : literalNamesIn(root.path())) {
        names << use.name;
        lines << use.where;
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("plain"), QStringLiteral("on_state"), QStringLiteral("off_state"),
                                  QStringLiteral("with (paren")}));
    EXPECT_EQ(lines.value(0), QStringLiteral("deep/er/Screen.cpp:2"));
    EXPECT_EQ(lines.value(1), QStringLiteral("deep/er/Screen.cpp:3"));
}

TEST(NamedPictures, EveryEntryOfTheTableDrawsAtItsSize)
{
    const PictureTable table = sourceTable();
    EXPECT_TRUE(table.errors().isEmpty()) << table.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(sourceDir() + QStringLiteral("/resources/images/tabler/LICENSE")));
    for (const QString &name : table.names()) {
        const PictureTable::Entry *entry = table.find(name);
        const QImage image = table.render(*entry, 2.0);
        ASSERT_FALSE(image.isNull()) << name.toStdString() << " from " << entry->source.toStdString();
        // The picture is drawn at two pixels per point and has whole pixels, so a size in the
        // table has to be a multiple of 0.5 to pass.
        EXPECT_EQ(QSizeF(image.size()) / 2.0, entry->size) << name.toStdString();
        // One pixel that is not fully transparent is enough; a drawing that renders to nothing
        // would still have the right size.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << name.toStdString() << " is blank";
    }
}

TEST(NamedPictures, TableLinesThatCannotBeReadAreReportedAndSkipped)
{
    struct Case
    {
        const char *line;
        const char *why;
    };
    // In the last row U+FF21 is a fullwidth A: a sixth character after the #, but not a hex digit.
    const QList<Case> cases{
        {"a 24x24 tabler/a.svg", "four columns expected"},
        {"a 24 tabler/a.svg -", "size is not WxH"},
        {"a 0x24 tabler/a.svg -", "size is not WxH"},
        {"a -1x24 tabler/a.svg -", "size is not WxH"},
        {"a 24x tabler/a.svg -", "size is not WxH"},
        {"a 24x.5 tabler/a.svg -", "size is not WxH"},
        {"a 24.x24 tabler/a.svg -", "size is not WxH"},
        {"a 1e3x24 tabler/a.svg -", "size is not WxH"},
        {"a 24x24x2 tabler/a.svg -", "size is not WxH"},
        {"a 24X24 tabler/a.svg -", "size is not WxH"},
        {"a 24x24 ../outside.svg -", "source is not an SVG inside the folder"},
        {"a 24x24 /etc/a.svg -", "source is not an SVG inside the folder"},
        {"a 24x24 tabler/a.png -", "source is not an SVG inside the folder"},
        {"a 24x24 tabler/a.svg red", "colour is not #rrggbb or -"},
        {"a 24x24 tabler/a.svg #00ff0g", "colour is not #rrggbb or -"},
        {"a 24x24 tabler/a.svg #00ff00a", "colour is not #rrggbb or -"},
        {"a 24x24 tabler/a.svg 00ff00", "colour is not #rrggbb or -"},
        {"a 24x24 tabler/a.svg #00ff0\uff21", "colour is not #rrggbb or -"},
    };
    for (const Case &item : cases) {
        const PictureTable table = PictureTable::parse(QByteArray("# comment\n\n") + item.line + "\n", QStringLiteral("/x"));
        EXPECT_EQ(table.find(QStringLiteral("a")), nullptr) << item.line;
        EXPECT_EQ(table.errors(), QStringList(QStringLiteral("line 3: ") + QLatin1String(item.why))) << item.line;
    }
    const PictureTable fractions = PictureTable::parse("b 24.5x12.25 own/b.svg #A0b1C2\n", QStringLiteral("/x"));
    ASSERT_NE(fractions.find(QStringLiteral("b")), nullptr) << fractions.errors().join(u'\n').toStdString();
    EXPECT_EQ(fractions.find(QStringLiteral("b"))->size, QSizeF(24.5, 12.25));
    EXPECT_EQ(fractions.find(QStringLiteral("b"))->colour, QColor(0xa0, 0xb1, 0xc2));
    // Also covers a CRLF line end and columns parted by several spaces or a tab. A repeated name
    // is reported, but the first entry stays in force.
    const PictureTable twice =
        PictureTable::parse("a 24x24 own/a.svg -\r\na  12x12\town/b.svg  #00ff00\n", QStringLiteral("/x"));
    ASSERT_NE(twice.find(QStringLiteral("a")), nullptr);
    EXPECT_EQ(twice.find(QStringLiteral("a"))->source, QStringLiteral("own/a.svg")) << "the first line holds";
    EXPECT_EQ(twice.errors(), QStringList(QStringLiteral("line 2: a is named twice")));
}

TEST(NamedPictures, NamedDrawsTheTablesPictureInItsColourAndFallsBackToFiles)
{
    TempBundle bundle;
    QDir(bundle.path()).mkpath(QStringLiteral("images/own"));
    // The drawing with currentColor takes the colour from the table's line, while the one listed
    // with - keeps its own blue.
    bundle.writeFile(QStringLiteral("images/own/square.svg"), svgSquare("currentColor"));
    bundle.writeFile(QStringLiteral("images/own/kept.svg"), svgSquare("#0000ff"));
    bundle.writeFile(QStringLiteral("images/own/broken.svg"), "<svg");
    bundle.writeFile(QStringLiteral("images/pictures.txt"), "# test pictures\n"
                                                            "red_square  10x20  own/square.svg  #ff0000\n"
                                                            "blue_square 8x8    own/kept.svg    -\n"
                                                            "broken      8x8    own/broken.svg  -\n"
                                                            "gone        8x8    own/gone.svg    -\n");
    // Three pixels at @2x make 1.5 points, the size expected for legacy below.
    QImage png(3, 3, QImage::Format_ARGB32_Premultiplied);
    png.fill(Qt::green);
    png.save(bundle.path() + QStringLiteral("/legacy@2x.png"));
    // Drops pictures kept from earlier lookups, so the names below are resolved against this
    // bundle.
    Image::clearCache();

    const Image red = Image::named(QStringLiteral("red_square"));
    ASSERT_FALSE(red.isNull());
    EXPECT_EQ(red.size(), QSizeF(10, 20));
    // Fitted into the size with its proportions kept: a square drawing fills the middle.
    EXPECT_EQ(red.toImage().pixelColor(5, 10), QColor(Qt::red));
    // A 24x24 drawing fitted into 10x20 becomes 10x10, from 5 to 15 points down, so a point near
    // the top stays transparent.
    EXPECT_EQ(qAlpha(red.toImage().pixel(5, 1)), 0);
    // Equal cache keys mean that both calls returned the same image data, not a second drawing.
    EXPECT_EQ(Image::named(QStringLiteral("red_square")).toImage().cacheKey(), red.toImage().cacheKey()) << "kept";
    EXPECT_EQ(Image::named(QStringLiteral("blue_square")).toImage().pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(Image::named(QStringLiteral("legacy")).size(), QSizeF(1.5, 1.5)) << "bundle files still count";

    // Nothing drawable: null, and each missing name is logged once at debug level.
    static QStringList messages;
    // The list is static because a message handler is a plain function pointer and its lambda can
    // capture nothing. It outlives the test, so a repeated run has to start by emptying it.
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtDebugMsg && text.contains(QLatin1String("no picture named")))
            messages << text;
    });
    // Two rounds make six lookups but may log only three messages, one for each name.
    for (int round = 0; round < 2; ++round) {
        for (const char *name : {"broken", "gone", "no_such_picture"})
            EXPECT_TRUE(Image::named(QLatin1String(name)).isNull()) << name;
    }
    // Put back before the checks, since until then the handler swallows the messages it does not
    // collect.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages.size(), 3) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages.filter(QStringLiteral("no_such_picture")).size(), 1);
    // Keeps pictures of the temporary bundle from answering lookups in later tests.
    Image::clearCache();
}
