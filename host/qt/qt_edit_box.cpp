#include "host/qt/qt_edit_box.h"

#include <QtGui/private/qtextengine_p.h>
#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

#include "host/qt/qt_ink_height.h"

namespace qp {

namespace {

// QLineEdit's own margins around the line, in pixels.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Characters laid out on each side of those shown, so that the shown ones are shaped in the
// same context as in the whole text.
constexpr int kContext = 256;
// At most as many characters in view on either side of the caret. Where a line of megabytes
// runs past the pixels that Qt can count (about 33 million), its places of characters stop
// growing and would put millions of them in view.
constexpr int kReach = 8192;

QLineEditPrivate* private_of(QLineEdit* edit) {
    return static_cast<QLineEditPrivate*>(QObjectPrivate::get(edit));
}

// The characters as QLineEdit shows them: control characters and separators as spaces.
QString as_shown(QStringView text) {
    QString display = text.toString();
    for (QChar& c : display) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter) {
            c = u' ';
        }
    }
    return display;
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
    QAccessible::installActivationObserver(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        text_height_ = -1;
        heights_.reset();
    });
}

void EditBox::set_text(const QString& text) {
    QWidgetLineControl* control = private_of(this)->control;
    std::optional<LineHeights> heights;
    // A box with the focus is the user's already; a screen reader reads the text from the laid
    // out control, and takes a box without it for a password field.
    if (text.size() >= long_text_ && text.size() <= maxLength() && draws_long_text() &&
        !hasFocus() && !QAccessible::isActive() && !screen_reader_) {
        heights = line_heights_by_characters(text, font());
    }
    const bool hold_back = heights.has_value();
    const bool was_held_back = held_back_;
    // With nothing to show, QLineEdit takes the text without laying it out.
    if (hold_back && !was_held_back) control->setEchoMode(QLineEdit::NoEcho);
    setText(text);
    held_back_ = hold_back;
    if (was_held_back && !hold_back) control->setEchoMode(QLineEdit::Normal);
    heights_ = heights;
}

EditBox::~EditBox() {
    QAccessible::removeActivationObserver(this);
}

void EditBox::accessibilityActiveChanged(bool active) {
    screen_reader_ = active;
    if (active) lay_out();
}

void EditBox::lay_out() {
    if (!held_back_) return;
    held_back_ = false;
    QWidgetLineControl* control = private_of(this)->control;
    if (control->echoMode() == QLineEdit::NoEcho) control->setEchoMode(QLineEdit::Normal);
}

bool EditBox::event(QEvent* event) {
    switch (event->type()) {
        // The user reaches into the box: QLineEdit's own handling needs the laid out text.
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            lay_out();
            break;
        default:
            break;
    }
    return QLineEdit::event(event);
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        text_height_ = -1;
        heights_.reset();
    }
    QLineEdit::changeEvent(event);
}

int EditBox::text_height() {
    if (text_height_ < 0) text_height_ = heights_ ? heights_->height : ink_height(text(), font());
    return text_height_;
}

bool EditBox::draws_long_text() const {
    return (held_back_ || echoMode() == QLineEdit::Normal) && inputMask().isEmpty() &&
           !isClearButtonEnabled() && actions().isEmpty() &&
           !style()->inherits("QStyleSheetStyle") && layoutDirection() == Qt::LeftToRight &&
           (alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == Qt::AlignLeft;
}

bool EditBox::paints_itself() const {
    if (text().size() < long_text_ || !draws_long_text()) return false;
    const QWidgetLineControl* control = private_of(const_cast<EditBox*>(this))->control;
    const QTextEngine* engine = control->textLayout()->engine();
    return !control->composeMode() && engine->layoutData && !engine->layoutData->hasBidi;
}

// QLineEdit's paint, step by step, but for the text: QLineEdit measures the whole text for
// its height and draws the whole line; here the height is measured once per text and only
// the part of the line in view is laid out again and drawn.
void EditBox::paintEvent(QPaintEvent* event) {
    // A held-back text is drawn as it stands only at the start, without focus or a selection,
    // and while nothing else has set how the box shows its input.
    if (held_back_ && (private_of(this)->control->echoMode() != QLineEdit::NoEcho || hasFocus() ||
                       cursorPosition() != 0 || hasSelectedText() || text().size() < long_text_ ||
                       !draws_long_text())) {
        lay_out();
    }
    if (held_back_ && !heights_) heights_ = line_heights_by_characters(text(), font());
    if (held_back_ && !heights_) lay_out();
    if (!held_back_ && !paints_itself()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    p.setClipRect(r);
    // QLineEdit's paint sets the caret's width, which an input method is told.
    private_of(this)->control->setCursorWidth(
        style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));

    // The line centred by the taller of the text's ink and the font, as QLineEdit centres it.
    const int line_height =
        held_back_ ? heights_->height : std::max(text_height(), fontMetrics().height());
    QLineEditPrivate* d = private_of(this);
    switch (alignment() & Qt::AlignVertical_Mask) {
        case Qt::AlignBottom:
            d->vscroll = r.y() + r.height() - line_height - kVerticalMargin;
            break;
        case Qt::AlignTop:
            d->vscroll = r.y() + kVerticalMargin;
            break;
        default:
            d->vscroll = r.y() + (r.height() - line_height + 1) / 2;
            break;
    }
    if (held_back_) {
        paint_held_back(p, r);
    } else {
        paint_in_view(p, r, line_height);
    }
}

// The part of the line in view, laid out again, where the whole line puts it.
void EditBox::paint_in_view(QPainter& p, const QRect& r, int line_height) {
    QLineEditPrivate* d = private_of(this);
    QWidgetLineControl* control = d->control;
    const QFontMetrics fm = fontMetrics();
    const QPalette pal = palette();
    const QRect line_rect(r.x() + kHorizontalMargin, d->vscroll, r.width() - 2 * kHorizontalMargin,
                          line_height);

    // The same scrolling as QLineEdit's, which its mouse and input method handling rely on.
    const int cix = qRound(control->cursorToX());
    const int width_used = qRound(control->naturalTextWidth()) + 1;
    if (width_used <= line_rect.width()) {
        d->hscroll = 0;
    } else if (cix - d->hscroll >= line_rect.width()) {
        d->hscroll = cix - line_rect.width() + 1;
    } else if (cix - d->hscroll < 0 && d->hscroll < width_used) {
        d->hscroll = cix;
    } else if (width_used - d->hscroll < line_rect.width()) {
        d->hscroll = width_used - line_rect.width() + 1;
    } else {
        d->hscroll = std::max(0, d->hscroll);
    }
    const QPoint top_left =
        line_rect.topLeft() - QPoint(d->hscroll, control->ascent() - fm.ascent());

    p.setPen(pal.text().color());
    const bool selection = control->hasSelectedText();
    if (selection && (control->palette() != pal ||
                      control->palette().currentColorGroup() != pal.currentColorGroup())) {
        control->setPalette(pal);
    }

    // The characters in view, with some context on each side.
    const QTextLayout* whole = control->textLayout();
    const QTextLine whole_line = whole->lineAt(0);
    const QString& shown = whole->text();
    const int first = whole_line.xToCursor(r.left() - top_left.x());
    const int last = whole_line.xToCursor(r.right() + 1 - top_left.x());
    // The caret is always in view; beyond the reach of the box's width from it nothing is.
    const int caret = control->cursor();
    int start = std::max(0, std::max(std::min(first, caret), caret - kReach) - kContext);
    int end = std::min(static_cast<int>(shown.size()),
                       std::min(std::max(last, caret), caret + kReach) + kContext);
    if (start > 0 && shown.at(start).isLowSurrogate()) --start;
    if (end < shown.size() && shown.at(end).isLowSurrogate()) ++end;

    QTextLayout part(shown.mid(start, end - start), whole->font());
    part.setTextOption(whole->textOption());
    part.beginLayout();
    QTextLine line = part.createLine();
    part.endLayout();
    // The line's height is the whole line's, which the selection and the caret take.
    const QScriptLine& whole_metrics = whole->engine()->lines.at(0);
    QScriptLine& metrics = part.engine()->lines[0];
    metrics.ascent = whole_metrics.ascent;
    metrics.descent = whole_metrics.descent;
    metrics.leading = whole_metrics.leading;
    metrics.leadingIncluded = whole_metrics.leadingIncluded;

    // Placed so that the character at the caret falls where the caret is drawn. (Far into a
    // line of megabytes the whole line's own places drift from its glyphs; QLineEdit then
    // draws the glyphs away from the caret, this box keeps them where the caret says.)
    const QPointF offset(top_left.x() + whole_line.cursorToX(caret) - line.cursorToX(caret - start),
                         top_left.y());
    QList<QTextLayout::FormatRange> selections;
    if (selection) {
        QTextLayout::FormatRange range;
        range.start = std::clamp(control->selectionStart() - start, 0, end - start);
        range.length = std::clamp(control->selectionEnd() - start, 0, end - start) - range.start;
        range.format.setBackground(control->palette().brush(QPalette::Highlight));
        range.format.setForeground(control->palette().brush(QPalette::HighlightedText));
        selections.append(range);
    }
    part.draw(&p, offset, selections, r);

    // The caret as QLineEdit draws it, which finds it in the whole line without walking it.
    if (d->cursorVisible && !control->isReadOnly()) {
        control->draw(&p, top_left, r, QWidgetLineControl::DrawCursor);
    }
}

void EditBox::paint_held_back(QPainter& p, const QRect& r) {
    QLineEditPrivate* d = private_of(this);
    const QWidgetLineControl* control = d->control;
    const LineHeights& heights = *heights_;
    const QFontMetrics fm = fontMetrics();
    // The caret at the start: QLineEdit scrolls to the start of the line.
    d->hscroll = 0;
    const QPoint top_left(r.x() + kHorizontalMargin,
                          d->vscroll - (qRound(heights.ascent) - fm.ascent()));
    p.setPen(palette().text().color());

    // The start of the text, as far as it runs past the box and the shaping context beyond.
    const QString& text = this->text();
    const QTextLayout* held = control->textLayout();
    for (int shown_part = 512;; shown_part *= 4) {
        int end = std::min(static_cast<int>(text.size()), shown_part + kContext);
        if (end < text.size() && text.at(end).isLowSurrogate()) ++end;
        QTextLayout part(as_shown(QStringView(text).first(end)), held->font());
        part.setTextOption(held->textOption());
        part.beginLayout();
        QTextLine line = part.createLine();
        part.endLayout();
        if (end < text.size() && line.cursorToX(std::min(shown_part, end)) <= r.width()) continue;
        // The line's height is the whole text's, which QLineEdit's layout would give it.
        QScriptLine& metrics = part.engine()->lines[0];
        metrics.ascent = QFixed::fromReal(heights.ascent);
        metrics.descent = QFixed::fromReal(heights.descent);
        metrics.leading = QFixed::fromReal(heights.leading);
        part.draw(&p, top_left, {}, r);
        return;
    }
}

}  // namespace qp
