#pragma once
// The download job: walks the chosen albums, collects each album's pictures
// and downloads them (or writes their address list).

namespace lumvane {

struct DownloadContext;

// Handler of "下载": starts the job, or asks a running one to stop. Refused
// while the album-list job or a thumbnail conversion runs.
void OnDownload(DownloadContext& job);
// The job body; runs on the job's worker thread.
void DownJobFunc(DownloadContext& job);

}  // namespace lumvane
