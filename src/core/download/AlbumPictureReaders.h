#pragma once
// The walks that read one album's picture list page by page: each fetches a
// page, has it parsed (the page files beside this one), and hands the
// pictures on to the namer. Every walk ends at a page that brings nothing
// new, at the walk limits, at a stop, or at the last download's first
// picture.

namespace lumvane {

class PageFetcher;
struct AlbumCollection;

// Fills the collection with the album's pictures, falling back from one
// reader to the next while none was found.
void CollectPictures(AlbumCollection& collection, PageFetcher& fetcher);

void ReadRenrenAlbumV7(AlbumCollection& collection, PageFetcher& fetcher);
void ReadRenrenAlbumAjax(AlbumCollection& collection, PageFetcher& fetcher);
void ReadRenrenAlbumPage(AlbumCollection& collection, PageFetcher& fetcher);
void ReadZhanAlbum(AlbumCollection& collection, PageFetcher& fetcher);

}  // namespace lumvane
