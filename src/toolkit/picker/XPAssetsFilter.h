#pragma once

// Which assets of an album count.
enum class XPAssetsFilter { AllAssets, AllPhotos, AllVideos };
