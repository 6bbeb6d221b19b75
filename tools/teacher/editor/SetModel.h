#pragma once
// The set at a glance as a table: a row per seed and one for the placeholders, a column per
// slot. Each cell holds its file's thumbnail, drawn by the chosen look's box, and the
// checker's verdict; the thumbnails come from worker threads and fill in as they arrive.

#include "tools/teacher/editor/CellPlace.h"
#include "tools/teacher/editor/SetSnapshot.h"
#include "tools/teacher/editor/ThumbnailLoader.h"
#include "tools/teacher/editor/VerdictMark.h"

#include <QAbstractTableModel>
#include <QHash>

#include <filesystem>
#include <optional>

// Thumbnails show the game's boxes at this fraction of their size.
constexpr double ThumbnailScale = 0.3;

enum TCellRole {
  ThumbnailRole = Qt::UserRole + 1, // QImage, null until drawn
  ThumbnailErrorRole,               // QString: why the file could not be drawn
  BoxSizeRole,                      // QSize: the box in the table's logical pixels
  VerdictRole,                      // int (TVerdict)
  VerdictWordsRole,                 // QString: the checker's short words, empty while it checks
  PlaceholderRole,                  // bool: the cell shows a placeholder
  PathRole,                         // QString: the file as the game names it
};

class TSetModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TSetModel(QObject* parent = nullptr);

  // Forgets what it knew: thumbnails and verdicts come afresh for this set.
  void SetFolder(const std::filesystem::path& folder);
  const std::filesystem::path& Folder() const { return Folder_; }
  // An index into AllLooks(); the boxes change, so every thumbnail is drawn again.
  void SetLook(int look);
  int Look() const { return Look_; }
  void SetDeviceRatio(double ratio);
  // The checker's verdicts and the files' stamps; thumbnails of files changed since are drawn again.
  void ApplySnapshot(TSetSnapshot snapshot);
  // Draws again the thumbnails of the files whose stamps differ from those they were drawn
  // from, without waiting for the checker.
  void ApplyStamp(const TSetStamp& stamp);

  const std::optional<TSetSnapshot>& Snapshot() const { return Snapshot_; }
  TCellPlace PlaceOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const TCellPlace& place) const;
  // The checker's look at the cell's file; nullptr before the first check or for an empty cell.
  const TInspectedPicture* PictureAt(const QModelIndex& index) const;
  // Whether a seed's own pictures (or for the last row the placeholders) need fixing.
  bool RowNeedsFixing(int row) const;
  int ThumbnailsMissing() const { return static_cast<int>(Wanted.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
  void ThumbnailsComplete();
  void VerdictsChanged();

private:
  void RequestThumbnail(const TShownFile& file);
  void RequestMissingThumbnails();
  void ThumbnailReady(quint64 ticket, const QString& path, const TThumbnail& thumbnail);
  void CellsOfPathChanged(const QString& path);
  const TInspectedPicture* PictureOf(const std::string& path) const;

  std::filesystem::path Folder_;
  int Look_ = 0;
  double DeviceRatio = 1.0;
  std::optional<TSetSnapshot> Snapshot_;
  QHash<QString, int> PictureIndex; // path -> Snapshot_->Inspection.Pictures
  QHash<QString, TThumbnail> Thumbnails;
  QHash<QString, quint64> Wanted; // path -> the ticket of the request its thumbnail answers
  TSetStamp DrawnFrom;            // the files as they were when their thumbnails were asked for
  quint64 NextTicket = 1;
  TThumbnailLoader Loader;
};
