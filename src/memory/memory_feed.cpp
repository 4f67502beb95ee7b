/*
 * Collects the finished messages of a translation as segments for the memory. Reference and
 * translation are paired by position, and both languages are settled before any message is read.
 * MemoryKeyOf makes the keys stored here and those used in lookups, so a change to it would part
 * new keys from the ones already kept.
 */
#include "memory/memory_feed.h"

#include "language/language_tag.h"
#include "language/translation_language.h"
#include "platform/text_codec.h"
#include "translation/translation_state.h"

namespace glossator {

std::string MemoryKeyOf(const TranslationState& t, int position)
{
    const auto& entries = t.LST_MsgOriginale().Entries();
    // A position outside the reference's entries gives an empty key.
    if (position < 0 || static_cast<std::size_t>(position) >= entries.size())
        return {};
    const std::string shown = t.ShownKey(entries[static_cast<std::size_t>(position)]);
    const std::size_t first = shown.find_first_not_of(' ');
    // A key of blanks alone also becomes empty; npos must not reach substr, which would throw.
    return DecodeUtf8(first == std::string::npos ? std::string_view() : std::string_view(shown).substr(first));
}

std::string TargetLanguageOf(const TranslationState& t, std::string_view userTag)
{
    return TranslationLanguageTag(CluesOf(t), CanonicalTag(userTag));
}

MemoryFeed FeedOf(const TranslationState& t, std::string_view file, std::string_view userTag)
{
    MemoryFeed feed;
    const LanguageClues clues = CluesOf(t);
    feed.targetLanguage = TranslationLanguageTag(clues, CanonicalTag(userTag));
    feed.sourceLanguage = ReferenceLanguageTag(clues);
    if (feed.sourceLanguage.empty())
        feed.sourceLanguage = "en";
    // Returns with the source language set but no segments, since a segment needs both languages.
    if (feed.targetLanguage.empty())
        return feed;
    const auto& reference = t.LST_MsgOriginale().Entries();
    const auto& custom = t.LST_MsgUtente().Entries();
    // The lists may differ in length, and rows beyond the shorter one have no partner.
    const std::size_t rows = std::min(reference.size(), custom.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const TMsgElement& translation = custom[i].message;
        if (translation.Status != msDone && translation.Status != msModified)
            continue;
        const std::string_view source = reference[i].message.Text;
        if (source.empty() || translation.Text.empty())
            continue;
        // The created field is not set here and stays 0.
        MemorySegment segment;
        segment.source = source;
        segment.target = translation.Text;
        segment.sourceLanguage = feed.sourceLanguage;
        segment.targetLanguage = feed.targetLanguage;
        segment.file = file;
        segment.key = MemoryKeyOf(t, static_cast<int>(i));
        feed.segments.push_back(std::move(segment));
    }
    return feed;
}

}  // namespace glossator
