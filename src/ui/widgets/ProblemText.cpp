/*
 * Builds a hidden, red, end-clamped text that re-tints itself on every palette change, and shows a
 * localized message in it or hides it.
 */
#include "ui/widgets/ProblemText.h"

#include "ui/text/LocalizedMessage.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/Style.h"

ClampedText* makeProblemText(int maxLines, QWidget* parent) {
    auto* view = new ClampedText(maxLines, TextCut::end, parent);
    style::followPalette(view, [view] { style::tintText(view, style::Tint::red); });
    view->hide();
    return view;
}

void showProblem(ClampedText* view, const std::optional<Message>& problem) {
    view->setVisible(problem.has_value());
    view->setText(problem ? localizedMessage(*problem) : QString());
}
