// The reference's comment is muted and still readable, in light and dark palettes.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/comment_label.h"

namespace glossator::ui::testing {
namespace {

QPalette Palette(const QColor& window, const QColor& text, const QColor& placeholder)
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
    }
    return palette;
}

TEST(CommentLabelTest, TheContrastRatioIsWcags)
{
    EXPECT_NEAR(TCommentLabel::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-6);
    EXPECT_NEAR(TCommentLabel::ContrastRatio(Qt::white, Qt::white), 1.0, 1e-6);
    // Grey 127 on 239, as the comment was drawn: about 3.5.
    EXPECT_NEAR(TCommentLabel::ContrastRatio(QColor(0x7F, 0x7F, 0x7F), QColor(0xEF, 0xEF, 0xEF)), 3.48, 0.01);
    // Half-transparent white on black counts as the grey it makes.
    EXPECT_NEAR(TCommentLabel::ContrastRatio(QColor(255, 255, 255, 128), Qt::black),
                TCommentLabel::ContrastRatio(QColor(128, 128, 128), Qt::black), 0.05);
}

TEST(CommentLabelTest, TheCommentReadsAtFourAndAHalfToOneInLightAndDarkPalettes)
{
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {
        {"light", Palette(QColor(0xEF, 0xEF, 0xEF), Qt::black, QColor(0x7F, 0x7F, 0x7F))},
        {"dark", Palette(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x7F, 0x7F, 0x7F))},
        {"dark, translucent placeholder", Palette(QColor(0x2A, 0x2A, 0x2A), QColor(0xEE, 0xEE, 0xEE),
                                                  QColor(255, 255, 255, 80))},
        {"light, readable placeholder", Palette(Qt::white, Qt::black, QColor(0x59, 0x59, 0x59))},
    };
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        QWidget panel;
        auto* label = new TCommentLabel(&panel);
        // Set after the label is made, as when the desktop switches to dark.
        panel.setPalette(p.palette);
        const QColor shown = label->palette().color(QPalette::WindowText);
        const QColor window = label->palette().color(QPalette::Window);
        EXPECT_GE(TCommentLabel::ContrastRatio(shown, window), 4.5);
        // Still muted: not the colour of the texts.
        EXPECT_NE(shown.rgb(), p.palette.color(QPalette::WindowText).rgb());
        EXPECT_EQ(shown, TCommentLabel::MutedColor(p.palette));
    }
    // A placeholder colour that reads well is kept as it is.
    EXPECT_EQ(TCommentLabel::MutedColor(palettes[3].palette), QColor(0x59, 0x59, 0x59));
}

}  // namespace
}  // namespace glossator::ui::testing
