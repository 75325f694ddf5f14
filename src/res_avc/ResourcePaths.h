/* SPDX-License-Identifier: MIT */
#pragma once
// Paths of the embedded resources that code refers to by name.

namespace qv::res {

inline constexpr char kRestoreIcon[] = ":/res_avc/icons/restore.png";
inline constexpr char kLoadIcon[] = ":/res_avc/icons/load.png";
inline constexpr char kSaveIcon[] = ":/res_avc/icons/save.png";
inline constexpr char kOkIcon[] = ":/res_avc/icons/ok.png";
inline constexpr char kCancelIcon[] = ":/res_avc/icons/cancel.png";
// A tool box section shows the collapsed icon while closed and the expanded icon while open.
inline constexpr char kCollapsedIcon[] = ":/res_avc/icons/down.png";
inline constexpr char kExpandedIcon[] = ":/res_avc/icons/right.png";

// A skin is the style sheet at this prefix, followed by the skin's name and this suffix.
inline constexpr char kSkinPrefix[] = ":/res_avc/skins/";
inline constexpr char kSkinSuffix[] = ".qss";

} // namespace qv::res
