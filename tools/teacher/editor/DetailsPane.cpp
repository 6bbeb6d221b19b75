/*
 * Shows one cell's file, state and findings as markup in a label, above one button for each
 * action. ShowCell builds the markup from the words of CellText, and SetDetails puts it in the
 * label and gives assistive tools the plain text. The pane keeps no cell of its own, so ShowCell
 * has to be called again when a check brings new results.
 */
#include "tools/teacher/editor/DetailsPane.h"

#include "tools/teacher/editor/CellText.h"
#include "tools/teacher/editor/VerdictMark.h"

#include <QAction>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

TDetailsPane::TDetailsPane(const QList<QAction*>& actions, QWidget* parent)
    : QWidget(parent), Title(new QLabel), Details(new QLabel) {
  auto* layout = new QVBoxLayout(this);
  QFont bold = Title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.15);
  Title->setFont(bold);
  Title->setWordWrap(true);
  Title->setObjectName(QStringLiteral("detailsTitle"));
  Details->setWordWrap(true);
  // The text is always read as markup, so whatever comes from files or findings must be escaped
  // before it is added.
  Details->setTextFormat(Qt::RichText);
  Details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Has to follow the interaction flags: setting those changes the focus policy to click only, and
  // the Tab key would then pass the label by.
  Details->setFocusPolicy(Qt::StrongFocus);
  Details->setObjectName(QStringLiteral("detailsText"));
  layout->addWidget(Title);
  layout->addWidget(Details);
  for (QAction* action : actions) {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setVisible(action->isVisible());
    // The button is the connection's context object, so the connection ends with the button even
    // if the action outlives the pane.
    connect(action, &QAction::changed, button, [button, action] { button->setVisible(action->isVisible()); });
    layout->addWidget(button);
  }
  // Takes up the spare height, so that the texts and buttons stay together at the top.
  layout->addStretch(1);
  ShowNothing();
}

void TDetailsPane::ShowNothing() {
  Title->setText(QStringLiteral("Vyberte políčko"));
  SetDetails(QStringLiteral("Šipkami vyberte obrázek; zde se ukáže, co o něm zjistila kontrola a jak ho opravit."));
}

// The details come back as the markup that was set, not as plain text.
QString TDetailsPane::Text() const { return Title->text() + '\n' + Details->text(); }

void TDetailsPane::ShowCell(const TCellPlace& place, const TInspectedPicture* picture) {
  const TCellFile file = FileOfCell(place);
  Title->setText(SeedTitle(place.Row) + " – " + SlotTitle(place.Slot));
  // An empty cell is settled before picture is looked at, since its nullptr would otherwise read
  // as a check in progress.
  if (file.Path.empty()) {
    SetDetails(QStringLiteral("Toto políčko hra nepoužívá."));
    return;
  }
  QString html = "<p><b>" + QString::fromStdString(file.Path).toHtmlEscaped() + "</b>";
  if (file.Placeholder && !place.IsPlaceholderRow())
    html += QStringLiteral("<br>Semeno nemá v tomto místě vlastní obrázek: hra ukáže zástupný obrázek. Ten se mění "
                           "v řádku Zástupné obrázky.");
  html += "</p>";
  if (!picture) {
    html += QStringLiteral("<p>Kontroluje se…</p>");
  } else {
    html += "<p>Stav: " + VerdictWords(picture->Inspection).toHtmlEscaped() + "</p>";
    for (const TFindingLines& lines : FindingLinesOf(*picture)) {
      html += "<p>" + lines.Cause.toHtmlEscaped();
      // Escaping comes before the line breaks are replaced; the other way round, the inserted br
      // tags would be escaped and shown as text.
      if (!lines.Fix.isEmpty())
        html += "<br><i>Oprava:</i> " + lines.Fix.toHtmlEscaped().replace('\n', "<br>");
      html += "</p>";
    }
  }
  SetDetails(html);
}

// A screen reader gets the words without the markup.
void TDetailsPane::SetDetails(const QString& html) {
  Details->setText(html);
  Details->setAccessibleName(QTextDocumentFragment::fromHtml(html).toPlainText());
}
