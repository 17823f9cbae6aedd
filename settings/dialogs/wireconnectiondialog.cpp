/*
 * Shows the cable's wires as a table and as a printable HTML page, both derived from one list of
 * joined text entries. A change of model or language runs the same chain: title, then
 * buildWireList, then buildHtml and fillTable, which split the entries again. The order matters,
 * because the page contains the title and both outputs read the list. Saving to PDF and the print
 * preview render the stored HTML through printDiagram, so they show what the last rebuild
 * produced.
 */
#include "settings/dialogs/wireconnectiondialog.h"

#include "ui_wireconnectiondialog.h"

#include "settings/shared/uiprompts.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>

namespace {

// One wire. Each text holds colour name, signal and function joined by ": ", and its translations
// must keep both separators, or the row is skipped when the entry is split.
struct WireRow
{
    // Also the last part of the picture's resource path, so renaming a key means renaming its
    // picture.
    const char *key;
    const char *rv;
    // The RVA text where it differs from the RV text.
    const char *rva;
};

// The order here is the row order in the table and on the printed page. The array size is fixed by
// wireCount: a surplus row does not compile, but a missing one does and leaves null pointers. The
// translation context must stay the class name, because tr() in the dialog looks the texts up
// under it.
const WireRow wireRows[WireConnectionDialog::wireCount] = {
    {"brown", QT_TRANSLATE_NOOP("WireConnectionDialog", "Brown: +24V DC: Power"), nullptr},
    {"blue", QT_TRANSLATE_NOOP("WireConnectionDialog", "Blue: 0V DC: Power"), nullptr},
    {"red", QT_TRANSLATE_NOOP("WireConnectionDialog", "Red: OSSD1: Output"), nullptr},
    {"yellow", QT_TRANSLATE_NOOP("WireConnectionDialog", "Yellow: OSSD2: Output"), nullptr},
    {"redBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Red/Black: WARNING1/OSSD3: Output"), nullptr},
    {"yellowBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Yellow/Black: WARNING2/OSSD4: Output"), nullptr},
    {"purple", QT_TRANSLATE_NOOP("WireConnectionDialog", "Purple: IN_A: Input"), nullptr},
    {"gray", QT_TRANSLATE_NOOP("WireConnectionDialog", "Gray: IN_B/MUTING3: Input"),
     QT_TRANSLATE_NOOP("WireConnectionDialog", "Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input")},
    {"white", QT_TRANSLATE_NOOP("WireConnectionDialog", "White: IN_C/OVERRIDE1/ENC1_A: Input"), nullptr},
    {"pink", QT_TRANSLATE_NOOP("WireConnectionDialog", "Pink: IN_D/MUTING1/ENC1_B: Input"), nullptr},
    {"green", QT_TRANSLATE_NOOP("WireConnectionDialog", "Green: IN_E/EDM1: Input"),
     QT_TRANSLATE_NOOP("WireConnectionDialog", "Green: IN_E/EDM1/ENC3_A/ENC4_A: Input")},
    {"purpleBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Purple/Black: IN_A(Inv): Input"), nullptr},
    {"grayBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Gray/Black: IN_B(Inv)/MUTING4: Input"),
     QT_TRANSLATE_NOOP("WireConnectionDialog", "Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input")},
    {"whiteBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input"), nullptr},
    {"pinkBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input"), nullptr},
    {"greenBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Green/Black: IN_E(Inv)/EDM2: Input"),
     QT_TRANSLATE_NOOP("WireConnectionDialog", "Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input")},
    {"yellowGreen", QT_TRANSLATE_NOOP("WireConnectionDialog", "Yellow/Green: RESET1: Input"),
     QT_TRANSLATE_NOOP("WireConnectionDialog", "Yellow/Green: RESET1/ENC3_A/ENC4_A: Input")},
    {"yellowBlue", QT_TRANSLATE_NOOP("WireConnectionDialog", "Yellow/Blue: RESET2: Input"),
     QT_TRANSLATE_NOOP("WireConnectionDialog", "Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input")},
    {"orange", QT_TRANSLATE_NOOP("WireConnectionDialog", "Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output"), nullptr},
    {"orangeBlack", QT_TRANSLATE_NOOP("WireConnectionDialog", "Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output"),
     nullptr},
    {"whiteBlue", QT_TRANSLATE_NOOP("WireConnectionDialog", "White/Blue: RS485+: Input/Output"), nullptr},
    {"whiteRed", QT_TRANSLATE_NOOP("WireConnectionDialog", "White/Red: RS485-: Input/Output"), nullptr},
};

// The space is part of the separator. A resource path starts with ":/", which does not match, so
// the path stays in one piece when an entry is split.
const QString wireSeparator = QStringLiteral(": ");
// Picture path, colour name, signal and function.
constexpr int wireColumns = 4;

} // namespace

WireConnectionDialog::WireConnectionDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::WireConnectionDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The picture paths must be known before buildWireList, which puts them in front of each
    // entry.
    for (const WireRow &row : wireRows) {
        const QString key = QLatin1String(row.key);
        m_colourPictures.insert(key, picturePath(key));
    }
    m_title = ui->sensorModelSelection->selectedTitle();
    buildWireList(SensorTypeInformation::RV);
    // The rows must exist before fillTable runs, since QTableWidget does not add rows for items
    // set outside its range.
    ui->wireConnectionTable->setRowCount(wireCount);
    buildHtml();
    fillTable();

    connect(ui->closeButton, &QPushButton::clicked, this, &WireConnectionDialog::close);
    connect(ui->printButton, &QPushButton::clicked, this, &WireConnectionDialog::onPrintButtonClicked);
    connect(ui->printPreviewButton, &QPushButton::clicked, this, &WireConnectionDialog::onPrintPreviewButtonClicked);
    connect(ui->sensorModelSelection, &ModelSelectionWidget::modelSelectionChanged, this,
            &WireConnectionDialog::modelSelectionChanged);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
WireConnectionDialog::~WireConnectionDialog() = default;

void WireConnectionDialog::updateSensorModelComboBox(const QJsonObject &model)
{
    // List, page and table are not touched here; they follow when the selection widget emits
    // modelSelectionChanged.
    ui->sensorModelSelection->setModel(model);
}

void WireConnectionDialog::modelSelectionChanged(SensorTypeInformation::SensorModel model)
{
    m_title = ui->sensorModelSelection->selectedTitle();
    // Wire texts exist for these two models only. For another value the list and m_wireModel stay
    // as they are, while the page and table are still rebuilt with the new title.
    if (model == SensorTypeInformation::RV || model == SensorTypeInformation::RVA) {
        buildWireList(model);
        ui->wireConnectionTable->setRowCount(wireCount);
    }
    buildHtml();
    fillTable();
}

void WireConnectionDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This renews only the texts from the form. The title, list, page and table hold text
    // translated earlier, so they are rebuilt below.
    ui->retranslateUi(this);
    m_title = ui->sensorModelSelection->selectedTitle();
    // The rows shown are translated, never replaced by another model's wiring under this title.
    buildWireList(m_wireModel);
    ui->wireConnectionTable->setRowCount(wireCount);
    buildHtml();
    fillTable();
}

void WireConnectionDialog::buildWireList(SensorTypeInformation::SensorModel model)
{
    // Kept so that a language change can rebuild the same model's rows.
    m_wireModel = model;
    m_wireList.clear();
    for (const WireRow &row : wireRows) {
        // For RVA the gray wire reads "Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input", while brown has
        // no RVA text and uses the RV one.
        const char *text = model == SensorTypeInformation::RVA && row.rva ? row.rva : row.rv;
        // The first entry becomes ":/WireConnectionDialog/brown: Brown: +24V DC: Power" when
        // untranslated, which splits into the four columns.
        m_wireList << m_colourPictures.value(QLatin1String(row.key)) + wireSeparator + tr(text);
    }
}

void WireConnectionDialog::buildHtml()
{
    m_html = QStringLiteral("<h2>") + m_title + QStringLiteral("</h2>");
    m_html += QStringLiteral("<table border=3 width=\"100%\" align=center><tr bgcolor=\"lightgray\"><th>") + tr("Color")
        + QStringLiteral("</th><th>") + tr("Color name") + QStringLiteral("</th><th>") + tr("Signal")
        + QStringLiteral("</th><th>") + tr("Function") + QStringLiteral("</th></tr>");
    // qAsConst keeps the range loop from detaching the implicitly shared list.
    for (const QString &entry : qAsConst(m_wireList)) {
        const QStringList parts = entry.split(wireSeparator);
        if (parts.size() < wireColumns)
            continue;
        m_html += QStringLiteral("<tr><td align=center><img src=\"") + parts.at(0)
            + QStringLiteral("\"></td><td valign=middle>&nbsp;") + parts.at(1)
            + QStringLiteral("</td><td valign=middle>&nbsp;") + parts.at(2)
            + QStringLiteral("</td><td valign=middle>&nbsp;") + parts.at(3) + QStringLiteral("</td></tr>");
    }
}

void WireConnectionDialog::fillTable()
{
    QTableWidget *table = ui->wireConnectionTable;
    for (int i = 0; i < m_wireList.size(); ++i) {
        const QStringList parts = m_wireList.at(i).split(wireSeparator);
        // A skipped entry leaves its table row as it was, so the other rows keep their positions.
        if (parts.size() < table->columnCount())
            continue;
        const QPixmap picture(parts.at(0));
        // The first picture sets the width of the whole picture column. The last column gets no
        // width here.
        if (i == 0) {
            table->setColumnWidth(0, picture.width());
            table->setColumnWidth(1, 90);
            table->setColumnWidth(2, 200);
        }
        // The table owns cell widgets and items and deletes the earlier ones when they are
        // replaced, so repeated filling does not pile them up.
        table->setCellWidget(i, 0, createPictureLabel(table, parts.at(0)));
        for (int column = 1; column < wireColumns; ++column)
            table->setItem(i, column, new QTableWidgetItem(parts.at(column)));
    }
}

QString WireConnectionDialog::picturePath(const QString &colourKey)
{
    // Only keys from the wire table yield a path: "redBlack" gives
    // ":/WireConnectionDialog/redBlack".
    for (const WireRow &row : wireRows) {
        if (colourKey == QLatin1String(row.key))
            return QStringLiteral(":/WireConnectionDialog/") + colourKey;
    }
    return QString();
}

QLabel *WireConnectionDialog::createPictureLabel(QWidget *parent, const QString &path)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(path));
    label->setAutoFillBackground(true);
    return label;
}

void WireConnectionDialog::printDiagram(QPrinter *printer) const
{
    // A fresh document for each run, so the font and page layout of one printout do not carry over
    // to the next.
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSize(14);
    document.setDefaultFont(font);
    document.setHtml(m_html);
    document.print(printer);
}

QString WireConnectionDialog::pdfFileName(const QString &chosen)
{
    // Only the part after the last dot counts: "plan.PDF" stays as it is, while "plan.v2" becomes
    // "plan.v2.pdf".
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("pdf"))
        return chosen;
    return chosen + QStringLiteral(".pdf");
}

void WireConnectionDialog::onPrintButtonClicked()
{
    const QString chosen = UiPrompts::instance()->saveFileName(
        this, tr("Save wire connection diagram"), QDir::currentPath() + QStringLiteral("/Wire connection.pdf"),
        tr("PDF File (*.pdf)"));
    // An empty name means there is nothing to write, so the working directory stays unchanged too.
    if (chosen.isEmpty())
        return;
    const QString fileName = pdfFileName(chosen);
    // The next save prompt starts in this folder, because its suggestion uses QDir::currentPath().
    // The setting is process-wide and also affects relative paths elsewhere.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printDiagram(&printer);
}

void WireConnectionDialog::onPrintPreviewButtonClicked()
{
    // Declared before the preview, which keeps a pointer to it, so that it is destroyed after the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The preview draws nothing itself: it emits paintRequested for its first display and again
    // when settings change, so this must be connected before exec().
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &WireConnectionDialog::onPaintReady);
    preview.setWindowFlags(preview.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    preview.setWindowTitle(tr("Print preview"));
    setPreviewToolTips(&preview);
    preview.exec();
}

void WireConnectionDialog::setPreviewToolTips(QWidget *preview)
{
    const QList<QToolBar *> bars = preview->findChildren<QToolBar *>();
    if (bars.isEmpty())
        return;
    const QList<QAction *> actions = bars.first()->actions();
    // The highest position used below is 25, so 26 actions are needed. With fewer, the tool bar
    // keeps its own tips.
    if (actions.size() < 26)
        return;
    // Matched by position alone. Positions not listed keep their tips.
    const QList<QPair<int, const char *>> tips = {
        {4, QT_TR_NOOP("Fit width")},
        {5, QT_TR_NOOP("Fit page")},
        {8, QT_TR_NOOP("Zoom out")},
        {9, QT_TR_NOOP("Zoom in")},
        {11, QT_TR_NOOP("Portrait")},
        {12, QT_TR_NOOP("Landscape")},
        {14, QT_TR_NOOP("First page")},
        {15, QT_TR_NOOP("Previous page")},
        {17, QT_TR_NOOP("Next page")},
        {18, QT_TR_NOOP("Last page")},
        {20, QT_TR_NOOP("Show single page")},
        {21, QT_TR_NOOP("Show facing pages")},
        {22, QT_TR_NOOP("Show overview of all pages")},
        {24, QT_TR_NOOP("Page setup")},
        {25, QT_TR_NOOP("Print")},
    };
    for (const auto &tip : tips)
        actions.at(tip.first)->setToolTip(tr(tip.second));
}

void WireConnectionDialog::onPaintReady(QPrinter *printer)
{
    // Set before printing starts, since the name is taken when the print job begins.
    printer->setDocName(tr("Wire connection"));
    printDiagram(printer);
}

namespace {

// The size at which the wire table shows every row and column without scrolling: each
// column as wide as its widest text, each row at its height.
QSize wireTableContentSize(QTableWidget *table)
{
    // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, so it is
    // called through the base class.
    const QAbstractItemView *view = table;
    // This replaces the column widths that fillTable set.
    table->resizeColumnsToContents();
    int width = 2 * table->frameWidth();
    if (!table->verticalHeader()->isHidden())
        width += table->verticalHeader()->sizeHint().width();
    const int last = table->columnCount() - 1;
    for (int column = 0; column <= last; ++column) {
        // The stretching last column takes whatever room is left, so its own width says
        // nothing of its text.
        const int wanted = qMax(view->sizeHintForColumn(column), table->horizontalHeader()->sectionSizeHint(column));
        width += column == last ? wanted : qMax(wanted, table->horizontalHeader()->sectionSize(column));
    }
    // The vertical header's length is the sum of all row heights, even when the header is hidden.
    int height = 2 * table->frameWidth() + table->verticalHeader()->length();
    if (!table->horizontalHeader()->isHidden())
        height += table->horizontalHeader()->sizeHint().height();
    return {width, height};
}

} // namespace

void WireConnectionDialog::fitToContents(const QScreen *screen, const QRect &over)
{
    auto *table = findChild<QTableWidget *>(QStringLiteral("wireConnectionTable"));
    if (!table)
        return;
    // Applies style and fonts first, because the size hints below depend on them.
    ensurePolished();
    // The dialog around the table as its layout wants it, with the table at its content size.
    const QSize around = sizeHint() - table->sizeHint();
    // If the dialog wants 600 x 400 with a table hint of 256 x 192, the surroundings take 344 x
    // 208; a table content of 500 x 700 then asks for 844 x 908.
    QSize wanted = around + wireTableContentSize(table);
    // A scroll bar of either kind takes room from the other direction when the screen is small.
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The window system's frame around the dialog, known once its window exists.
        winId();
        QSize frame;
        if (const QWindow *handle = windowHandle()) {
            const QMargins margins = handle->frameMargins();
            frame = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        }
        const QSize room = available.size() - frame;
        // When the height will be cut, a vertical scroll bar appears and would cover part of the
        // last column, so its width is added before limiting the size.
        if (wanted.height() > room.height())
            wanted.rwidth() += table->verticalScrollBar()->sizeHint().width();
        wanted = wanted.boundedTo(room);
        resize(wanted);
        // Uses size() after the resize, as a minimum size may have made the dialog larger than
        // asked. The frame is included because move() positions a window by its frame.
        QRect placed(QPoint(), size() + frame);
        placed.moveCenter(over.isValid() ? over.center() : available.center());
        // Keep the whole dialog on the screen.
        placed.moveLeft(qBound(available.left(), placed.left(), available.right() - placed.width() + 1));
        // QRect's bottom() is top + height - 1, hence the + 1: with a free area from 0 to 1079 and
        // a height of 900, the top may be at most 180.
        placed.moveTop(qBound(available.top(), placed.top(), available.bottom() - placed.height() + 1));
        move(placed.topLeft());
    } else {
        // Without a screen only the size is set; the position stays and the given rectangle is not
        // used.
        resize(wanted);
    }
}
