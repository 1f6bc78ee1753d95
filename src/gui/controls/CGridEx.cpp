// The table control of every list: columns, rows, looks, selection, sorting, and the mouse and keys over them.
#include "gui/controls/CGridEx.h"

#include "core/grid/GridSorter.h"
#include "gui/controls/CGridHeader.h"
#include "gui/controls/CGridModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Holds the grid that sent the most recent notification, shared by every grid. Notify sets it just
// before each emit, so a slot shared by several grids can ask NotifyingGrid which one is calling.
// The destructor clears it so it never points to a destroyed grid.
CGridEx* s_notifyingGrid = nullptr;

constexpr int kMaxCaptionLength = 48;
constexpr int kCheckImageSize = 16;

QPixmap CheckImage(QWidget& widget, bool checked, bool enabled) {
    const qreal ratio = widget.devicePixelRatioF();
    // The pixmap is made at the device pixel ratio but keeps a 16 x 16 logical size, so the
    // style's check box stays sharp on high-density screens.
    QPixmap image(QSize(kCheckImageSize, kCheckImageSize) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, kCheckImageSize, kCheckImageSize);
    option.state =
        (checked ? QStyle::State_On : QStyle::State_Off) | (enabled ? QStyle::State_Enabled : QStyle::State_None);
    QPainter painter(&image);
    widget.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &widget);
    return image;
}

} // namespace

CGridEx::CGridEx(QWidget* parent)
    : QTableView(parent), m_model(new CGridModel(this)), m_header(new CGridHeader(this)), m_editSession(*this),
      m_exchange(*this) {
    setHorizontalHeader(m_header);
    setModel(m_model);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view never starts editors by itself; mousePressEvent, F2 and Enter start them through
    // m_editSession.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    m_header->setStretchLastSection(false);
    // Owners hide columns by giving them no width.
    m_header->setMinimumSectionSize(0);
    connect(m_header, &CGridHeader::leftClicked, this, &CGridEx::OnHeaderClicked);
    connect(m_header, &CGridHeader::resizeEnded, this, &CGridEx::OnColumnWidthChanged);
    // The model's own row check box is reported as a cell check on column 0, so owners handle both
    // through cellCheckClicked.
    connect(m_model, &CGridModel::rowCheckClicked, this, [this](int row) { OnCellCheckClicked(row, 0); });
    // Scrolling with the bars first takes the focus, which ends an open edit.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QAbstractSlider::sliderPressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    }
}

CGridEx::~CGridEx() {
    if (s_notifyingGrid == this) {
        s_notifyingGrid = nullptr;
    }
}

CGridEx* CGridEx::NotifyingGrid() {
    return s_notifyingGrid;
}

void CGridEx::Notify() {
    s_notifyingGrid = this;
}

// Columns.

int CGridEx::InsertColumn(int column, const QString& caption, Qt::Alignment alignment, int width) {
    // An out-of-range position is clamped. With 3 columns, InsertColumn(10, ...) appends at 3, and
    // a negative position inserts at 0. The clamped position is returned.
    column = std::clamp(column, 0, GetColumnCount());
    m_model->InsertColumn(column, caption, alignment);
    setColumnWidth(column, width);
    // The placeholder row is the model's last row. It gets this column's placeholder text here,
    // because RefreshPlaceholderRow is not called.
    if (m_placeholderRow) {
        m_model->SetCellText(m_model->rowCount() - 1, column, GetPlaceholder(column));
    }
    return column;
}

int CGridEx::GetColumnCount() const {
    return m_model->columnCount();
}

QString CGridEx::GetColumnCaption(int column) const {
    return m_model->ColumnCaption(column).left(kMaxCaptionLength);
}

void CGridEx::SetColumnCaption(int column, const QString& text) {
    m_model->SetColumnCaption(column, text);
}

Qt::Alignment CGridEx::ColumnAlignment(int column) const {
    return m_model->ColumnAlignment(column);
}

void CGridEx::AutoSizeColumns() {
    const QFontMetrics metrics(font());
    for (int column = 0; column < GetColumnCount(); ++column) {
        // The loop runs over the model's rows, so the placeholder row's text also counts toward
        // the width. Each column gets a fixed 25 pixels beyond its widest text.
        int widest = metrics.horizontalAdvance(m_model->ColumnCaption(column));
        for (int row = 0; row < m_model->rowCount(); ++row) {
            widest = std::max(widest, metrics.horizontalAdvance(m_model->CellText(row, column)));
        }
        setColumnWidth(column, widest + 25);
    }
}

void CGridEx::EqualColumns() {
    const int columns = GetColumnCount();
    if (columns == 0) {
        return;
    }
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The width left after the scroll bar and 4 pixels is shared out with integer division. For
    // example, 400 wide with a 16-pixel bar and 3 columns gives (400 - 16 - 4) / 3 = 126 each.
    const int width = (this->width() - scrollBarWidth - 4) / columns;
    for (int column = 0; column < columns; ++column) {
        setColumnWidth(column, width);
    }
}

// Rows.

int CGridEx::InsertRow(int row, const QString& text) {
    // Clamping to GetRowCount keeps new rows above the placeholder row. With 5 rows plus the
    // placeholder, InsertRow(99, ...) inserts at 5.
    return m_model->InsertRow(std::clamp(row, 0, GetRowCount()), text);
}

bool CGridEx::DeleteRow(int row) {
    // The range check stops at GetRowCount, so the placeholder row cannot be deleted through this
    // method.
    if (row < 0 || row >= GetRowCount() || !m_model->DeleteRow(row)) {
        return false;
    }
    m_editSession.CloseEditOfDeletedRow();
    return true;
}

void CGridEx::DeleteAllRows() {
    m_model->DeleteAllRows();
    // The edit session is told after the model has dropped the rows, so it can close an editor
    // left on a row that is gone.
    m_editSession.CloseEditOfDeletedRow();
    if (m_placeholderRow) {
        // The model's DeleteAllRows removes the placeholder row with the rest, so it is put back.
        InsertPlaceholderRow();
    }
}

int CGridEx::GetRowCount() const {
    return m_model->rowCount() - (m_placeholderRow ? 1 : 0);
}

bool CGridEx::IsPlaceholderRow(int row) const {
    return m_placeholderRow && row == m_model->rowCount() - 1;
}

QString CGridEx::GetCellText(int row, int column) const {
    return m_model->CellText(row, column);
}

void CGridEx::SetCellText(int row, int column, const QString& text) {
    m_model->SetCellText(row, column, text);
}

quintptr CGridEx::GetItemData(int row) const {
    return m_model->ItemData(row);
}

void CGridEx::SetItemData(int row, quintptr itemData) {
    m_model->SetItemData(row, itemData);
}

void CGridEx::SetPlaceholderRow(bool on) {
    if (on == m_placeholderRow) {
        return;
    }
    if (!on) {
        // The placeholder is the model's last row. It is removed while m_placeholderRow is still
        // on, before the model is told.
        m_model->DeleteRow(m_model->rowCount() - 1);
    }
    m_placeholderRow = on;
    m_model->SetPlaceholderRow(on);
    if (on) {
        InsertPlaceholderRow();
    }
}

void CGridEx::InsertPlaceholderRow() {
    m_model->InsertRow(m_model->rowCount(), QString());
    RefreshPlaceholderRow();
}

void CGridEx::RefreshPlaceholderRow() {
    if (!m_placeholderRow) {
        return;
    }
    for (int column = 0; column < GetColumnCount(); ++column) {
        m_model->SetCellText(m_model->rowCount() - 1, column, GetPlaceholder(column));
    }
}

QString CGridEx::GetPlaceholder(int column) const {
    return column == 0 ? QStringLiteral("*") : QString();
}

// Looks.

void CGridEx::SetGridLines() {
    setShowGrid(true);
}

void CGridEx::SetFullRowSelect() {
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void CGridEx::SetCheckBoxes() {
    m_model->SetRowChecksShown(true);
}

bool CGridEx::GetCheck(int row) const {
    return m_model->IsRowChecked(row);
}

void CGridEx::SetCheck(int row, bool checked) {
    m_model->SetRowChecked(row, checked);
}

void CGridEx::SetImageList(QList<QPixmap> images) {
    m_images = std::move(images);
    m_model->SetImages(m_images);
}

int CGridEx::GetCellImage(int row, int column) const {
    return m_model->CellImage(row, column);
}

void CGridEx::SetCellImage(int row, int column, int image) {
    m_model->SetCellImage(row, column, image);
}

void CGridEx::EnableCellChecks() {
    if (m_firstCheckImage >= 0) {
        return;
    }
    // The four check images go after the owner's images, and their first index is kept. The early
    // return above stops a second call from adding them again.
    m_firstCheckImage = static_cast<int>(m_images.size());
    // Enabled unchecked, enabled checked, disabled unchecked, disabled checked.
    for (const bool enabled : {true, false}) {
        for (const bool checked : {false, true}) {
            m_images.append(CheckImage(*this, checked, enabled));
        }
    }
    m_model->SetImages(m_images);
    setIconSize(QSize(kCheckImageSize, kCheckImageSize));
}

void CGridEx::SetCellCheck(int row, int column, bool checked, bool enabled, bool shown) {
    if (m_firstCheckImage < 0) {
        return;
    }
    // The offset is 0 for enabled, 2 for disabled, plus 1 for checked. With m_firstCheckImage =
    // 10, a disabled checked cell gets image 13; shown = false sets -1, so the cell has no image.
    const int image = m_firstCheckImage + (enabled ? 0 : 2) + (checked ? 1 : 0);
    SetCellImage(row, column, shown ? image : -1);
}

bool CGridEx::IsCellChecked(int row, int column) const {
    const int image = GetCellImage(row, column);
    return m_firstCheckImage >= 0 && (image == m_firstCheckImage + 1 || image == m_firstCheckImage + 3);
}

void CGridEx::SetRowColors(ColorRef even, ColorRef odd, ColorRef placeholder) {
    m_model->SetRowColors(even, odd, placeholder);
}

void CGridEx::SetAskTextColor(bool ask) {
    if (!ask) {
        m_model->SetTextColorSource({});
        return;
    }
    // Each row colour the model asks for goes through AskTextColor, which emits rowTextColorQuery.
    // Slots can answer through m_textColorReply while the emit runs; 0 is returned if none does.
    m_model->SetTextColorSource([this](int row) { return AskTextColor(row); });
}

ColorRef CGridEx::AskTextColor(int row) {
    m_textColorReply = 0;
    OnRowTextColour(row);
    return m_textColorReply;
}

// Selection.

int CGridEx::GetCurrentRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        // The lowest selected row wins, whichever row was clicked last. With no selection the
        // current index is used, and -1 is returned when there is neither.
        return std::min_element(selected.begin(), selected.end(),
                                [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
            ->row();
    }
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int CGridEx::SelectRow(int row, bool clearFirst) {
    QItemSelectionModel* selection = selectionModel();
    if (clearFirst) {
        const int current = GetCurrentRow();
        if (current >= 0) {
            // Only the row GetCurrentRow reports is deselected, which is the lowest selected row.
            // Other selected rows stay selected. This happens even when the row to select turns
            // out to be out of range.
            selection->select(m_model->index(current, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
    // The result is 0 on success and -1 for a row outside the real rows, so the placeholder row
    // cannot be selected through this method.
    if (row < 0 || row >= GetRowCount()) {
        return -1;
    }
    selection->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return 0;
}

void CGridEx::SelectRowAlone(int row) {
    // There is no range check, and everything else is deselected. OnSelectRow uses this to select
    // the placeholder row.
    selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CGridEx::ClearSelection() {
    selectionModel()->clear();
}

int CGridEx::FindRowByData(quintptr itemData) const {
    // Returns the first row with this data; the placeholder row is never searched.
    for (int row = 0; row < GetRowCount(); ++row) {
        if (m_model->ItemData(row) == itemData) {
            return row;
        }
    }
    return -1;
}

int CGridEx::SelectRowByData(quintptr itemData, bool clearFirst) {
    const int row = FindRowByData(itemData);
    // When nothing matches, -1 is passed on: SelectRow then only clears (if asked) and the -1 is
    // returned.
    SelectRow(row, clearFirst);
    return row;
}

std::vector<int> CGridEx::GetSelectedRows() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected) {
        rows.push_back(index.row());
    }
    // Sorted because the order of selectedRows follows the order of selection, not row order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CGridEx::ActivateRow(int row) {
    ClearSelection();
    SelectRow(row, false);
    scrollTo(m_model->index(row, 0));
    // Unlike SelectRow, activating a row also notifies the owner, just as a click would.
    OnSelectRow(row);
}

// Notifications.

void CGridEx::OnInsertRequest(int row) {
    Notify();
    emit insertRequested(row);
}

void CGridEx::OnDeleteRequest(int row) {
    Notify();
    emit deleteRequested(row);
}

void CGridEx::OnSelectRow(int row) {
    // Selecting the placeholder row selects it alone and sends an insert request instead of
    // rowSelected.
    if (IsPlaceholderRow(row)) {
        SelectRowAlone(row);
        OnInsertRequest(row);
        return;
    }
    Notify();
    emit rowSelected(row);
}

void CGridEx::OnDoubleClickRow(int row) {
    Notify();
    emit rowDoubleClicked(row);
}

void CGridEx::OnSortColumn(int column) {
    Notify();
    emit sortColumnChosen(column);
}

void CGridEx::OnSortedColumn(int column) {
    Notify();
    emit columnSorted(column);
}

bool CGridEx::OnBeginEdit(int row) {
    Notify();
    // With no slot connected the result is true. Otherwise it is whatever a slot left in refuse,
    // which stays false unless a slot sets it.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CGridEx::beginEditQuery))) {
        return true;
    }
    bool refuse = false;
    emit beginEditQuery(row, &refuse);
    return refuse;
}

void CGridEx::OnRowTextColour(int row) {
    Notify();
    emit rowTextColorQuery(row);
}

void CGridEx::OnColumnWidthChanged(int column, int width) {
    Notify();
    emit columnWidthChanged(column, width);
}

void CGridEx::OnCellCheckClicked(int row, int column) {
    Notify();
    emit cellCheckClicked(row, column);
}

// Mouse and keys.

bool CGridEx::IsOnCheckIndicator(const QModelIndex& index, const QPoint& pos) const {
    if (!(m_model->flags(index) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The check indicator's rectangle comes from the style, using the same options the view paints
    // with, so the test agrees with what the user sees.
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(pos);
}

bool CGridEx::IsOnCellImage(const QModelIndex& index, const QPoint& pos) const {
    if (GetCellImage(index.row(), index.column()) < 0) {
        return false;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    // The decoration's place depends on the text, the icon size and any check indicator, so all of
    // them are filled in before asking the style.
    option.features |= QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    option.decorationSize = iconSize().isValid() ? iconSize() : QSize(kCheckImageSize, kCheckImageSize);
    option.text = GetCellText(index.row(), index.column());
    if (m_model->flags(index) & Qt::ItemIsUserCheckable) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    }
    return style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this).contains(pos);
}

bool CGridEx::ClickCellImage(int row, int column) {
    // The image is taken relative to the first check image, so only 0 to 3 are check images; any
    // other image, or no check images at all, returns false.
    const int image = GetCellImage(row, column) - m_firstCheckImage;
    if (m_firstCheckImage < 0 || image < 0 || image > 3) {
        return false;
    }
    // Disabled check images take the click and do nothing.
    if (image <= 1) {
        // An enabled unchecked image (0) becomes checked (1), and a checked one becomes unchecked,
        // before the owner is told.
        SetCellImage(row, column, m_firstCheckImage + (image == 0 ? 1 : 0));
        OnCellCheckClicked(row, column);
    }
    return true;
}

void CGridEx::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex hit = indexAt(pos);
    // These are measured before the base class handles the press, since the press moves the
    // current row. wasCurrent is what makes a second click on an already current row start an
    // edit.
    const bool wasCurrent = hit.isValid() && hit.row() == GetCurrentRow();
    const bool onPlaceholder = hit.isValid() && IsPlaceholderRow(hit.row());
    const bool onCheck = hit.isValid() && IsOnCheckIndicator(hit, pos);
    const bool onImage = hit.isValid() && IsOnCellImage(hit, pos);
    QTableView::mousePressEvent(event);
    if (!hit.isValid()) {
        return;
    }
    // Every click on a cell reports the row that is now current, including a click on the
    // placeholder row, which becomes an insert request.
    OnSelectRow(GetCurrentRow());
    // A click on the placeholder row is answered by the insert request alone;
    // what was under the mouse may be the newly inserted row by now.
    // The row's own check box is toggled by the list, which then reports it.
    if (onPlaceholder || onCheck) {
        return;
    }
    if (onImage && ClickCellImage(hit.row(), hit.column())) {
        return;
    }
    if (m_editable && wasCurrent) {
        scrollTo(hit);
        BeginEdit(hit.row(), hit.column());
    }
}

void CGridEx::scrollContentsBy(int dx, int dy) {
    // An editor would stay where it is while its cell moves away under it
    // (the mouse wheel scrolls without taking the focus from it).
    CommitOpenEdit();
    QTableView::scrollContentsBy(dx, dy);
}

void CGridEx::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        OnDoubleClickRow(GetCurrentRow());
    }
}

void CGridEx::keyPressEvent(QKeyEvent* event) {
    // An editable grid keeps Enter from the dialog's default button.
    if (m_editable && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The press is swallowed here and the edit starts in keyReleaseEvent.
        event->accept();
        return;
    }
    if (m_editable && event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        EditCurrentRow();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        CopySelectedRows();
        return;
    }
    // Space is consumed only when a row check was toggled; otherwise the base class handles it as
    // usual.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && ToggleCurrentRowCheck()) {
        return;
    }
    QTableView::keyPressEvent(event);
}

// Space toggles the row's check box wherever in the row the focus is, not
// only when it is on the first cell.
bool CGridEx::ToggleCurrentRowCheck() {
    const QModelIndex first = m_model->index(GetCurrentRow(), 0);
    if (!first.isValid() || !(m_model->flags(first) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    const bool checked = m_model->IsRowChecked(first.row());
    // Going through setData lets the model update the check and send its usual notifications, as a
    // click on the box would.
    return m_model->setData(first, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void CGridEx::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    // Auto-repeats are ignored, so holding Insert or Delete sends only one request when the key is
    // released.
    if (event->isAutoRepeat()) {
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_editable) {
            EditCurrentRow();
        }
        return;
    case Qt::Key_Insert:
        OnInsertRequest(GetCurrentRow());
        break;
    case Qt::Key_Delete:
        OnDeleteRequest(GetCurrentRow());
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Navigation keys are left for the base class, which has moved the current row by the time
        // of the release; the new row is reported below.
        break;
    default:
        return;
    }
    OnSelectRow(GetCurrentRow());
}

// Editing.

QWidget* CGridEx::BeginEdit(int row, int column) {
    return m_editSession.BeginEdit(row, column);
}

void CGridEx::RequestComboEdit(const QStringList& entries, int selection, GridComboInput input, GridComboOrder order) {
    m_editSession.RequestCombo(GridComboRequest{entries, selection, input, order});
}

void CGridEx::CommitOpenEdit() {
    m_editSession.CommitOpenEdit();
}

void CGridEx::EndEdit(const GridEditResult& result) {
    m_editSession.EndEdit(result);
}

void CGridEx::MoveEdit(int row, int column, GridEditMove move) {
    m_editSession.MoveEdit(row, column, move);
}

void CGridEx::EditCurrentRow() {
    m_editSession.EditRow(GetCurrentRow());
}

void CGridEx::ReportEndedEdit(const GridEditResult& result) {
    Notify();
    emit editEnded(result.m_row, result);
}

// Sorting.

void CGridEx::OnHeaderClicked(int column) {
    if (!m_sortingEnabled) {
        return;
    }
    // A click on a new column sorts it ascending; a second click on the same column reverses the
    // order. For example, column 2 after column 1 is ascending, and column 2 again is descending.
    m_ascending = column != m_sortColumn ? true : !m_ascending;
    m_sortColumn = column;
    // Header clicks always sort as text.
    m_numericSort = false;
    OnSortColumn(column);
    Sort(column, m_ascending, m_numericSort);
    OnSortedColumn(column);
    // The header indicator is set after the rows are reordered and the owner has been told.
    m_header->SetSortColumn(m_sortColumn, m_ascending);
}

bool CGridEx::Sort(int column, bool ascending, bool numeric) {
    // The open edit belongs to the row under it now, not to the row that will
    // be there after the sort.
    CommitOpenEdit();
    GridSortKey key;
    key.m_column = column;
    key.m_numeric = numeric;
    // The secondary key is the column of the previous sort. After sorting by column 1 and then
    // column 3, rows with equal text in column 3 are ordered by column 1.
    key.m_secondaryColumn = m_secondarySortColumn;
    key.m_secondaryNumeric = m_secondaryNumeric;
    key.m_ascending = ascending;
    // These values are kept before the range check, so even a call with an invalid column becomes
    // the secondary key of the next sort.
    m_secondarySortColumn = column;
    m_secondaryNumeric = numeric;
    if (column < 0 || column >= GetColumnCount()) {
        return false;
    }
    const auto order =
        GridSorter::SortedOrder(static_cast<std::size_t>(GetRowCount()), key, [this](std::size_t row, int cell) {
            return GetCellText(static_cast<int>(row), cell).toStdString();
        });
    m_model->Reorder(order);
    return true;
}

// Text and HTML exchange.

std::vector<int> CGridEx::GetTextColumnWidths() const {
    // These text, HTML, file and clipboard methods all pass straight through to m_exchange, which
    // works on this grid.
    return m_exchange.TextColumnWidths();
}

std::string CGridEx::FormatTextLine(const std::vector<int>& widths, int line, char separator) const {
    return m_exchange.FormatTextLine(widths, line, separator);
}

void CGridEx::WriteFixedText(std::ostream& out) const {
    m_exchange.WriteFixedText(out);
}

void CGridEx::WriteDelimitedText(std::ostream& out, char separator) const {
    m_exchange.WriteDelimitedText(out, separator);
}

bool CGridEx::WriteFixedTextFile(const std::filesystem::path& path, GridFileWrite mode) const {
    return m_exchange.WriteFixedTextFile(path, mode);
}

bool CGridEx::WriteDelimitedTextFile(const std::filesystem::path& path, char separator, GridFileWrite mode) const {
    return m_exchange.WriteDelimitedTextFile(path, separator, mode);
}

void CGridEx::AddHtmlTable(CHObj& document, const GridHtmlStyles& styles) const {
    m_exchange.AddHtmlTable(document, styles);
}

bool CGridEx::WriteHtmlFile(const std::filesystem::path& path) const {
    return m_exchange.WriteHtmlFile(path);
}

void CGridEx::ReadFixedText(std::istream& in) {
    m_exchange.ReadFixedText(in);
}

void CGridEx::ReadDelimitedText(std::istream& in, char separator) {
    m_exchange.ReadDelimitedText(in, separator);
}

bool CGridEx::ReadFixedTextFile(const std::filesystem::path& path) {
    return m_exchange.ReadFixedTextFile(path);
}

bool CGridEx::ReadDelimitedTextFile(const std::filesystem::path& path, char separator) {
    return m_exchange.ReadDelimitedTextFile(path, separator);
}

void CGridEx::CopySelectedRows() const {
    m_exchange.CopySelectedRows();
}
