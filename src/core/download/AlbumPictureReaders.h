#pragma once
// Readers that turn one album into picture records for the batch.

namespace lumvane {

struct DownloadContext;

void ReadRenrenAlbumV7(DownloadContext& job, int albumIndex);
void ReadRenrenAlbumAjax(DownloadContext& job, int albumIndex);
void ReadRenrenAlbumPage(DownloadContext& job, int albumIndex);
void ReadZhanAlbum(DownloadContext& job, int albumIndex);

}  // namespace lumvane
