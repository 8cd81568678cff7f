# The text library, `branvel_text`: Branvel's pure code over a page's bytes and text, beneath
# every layer and with Qt Core alone (and PCRE2 for the search): the HTML lexer and its readers
# (the colouring's pieces, the typing aids' tags, Edit tag's tag source and fields, the
# preview's start tags), the structure builders, text search, comparing texts, the page's
# encodings, characters, errors, whole-file writing, the settings file and the recovery
# records' format. Its files stay in the folders of the layers that use them, so every include
# reads as before; the library sees only its own headers (each linked into an include folder
# of its own), so a file of it that includes anything else, of a layer or of Qt's widgets, fails
# to compile. The program's build and the fuzz targets' build both make it from this list.
set(BRANVEL_TEXT_FILES
  html/CodeText html/CssTokens html/HtmlLexer html/References html/ScriptTokens
  platform/Characters platform/Error platform/FileIo platform/ProgramValues
  platform/RecoveryStore platform/SettingsFile
  document/HtmlTokens document/HtmlVocabulary document/TagSource document/TagText document/TextDiff document/TextFile
  document/TextSearch
  dialogs/Html5Markup dialogs/TagFields dialogs/structures/StructureHtml
  external/HtmlScan)

if(NOT PCRE2_INCLUDE_DIR OR NOT PCRE2_LIBRARY)
  find_path(PCRE2_INCLUDE_DIR pcre2.h)
  find_library(PCRE2_LIBRARY NAMES pcre2-8)
endif()
if(NOT PCRE2_INCLUDE_DIR OR NOT PCRE2_LIBRARY)
  message(FATAL_ERROR "PCRE2 was not found: install Debian's libpcre2-dev (./scripts/deps does this).")
endif()

# Makes the library as `target` from the sources under `source_dir`.
function(branvel_text_library target source_dir)
  set(sources)
  set(headers ${CMAKE_BINARY_DIR}/layers/text)
  foreach(file ${BRANVEL_TEXT_FILES})
    # A header alone (inline code) has no source of its own.
    if(EXISTS ${source_dir}/${file}.cpp)
      list(APPEND sources ${source_dir}/${file}.cpp)
    endif()
    list(APPEND sources ${source_dir}/${file}.h)
    get_filename_component(folder ${file} DIRECTORY)
    file(MAKE_DIRECTORY ${headers}/${folder})
    file(CREATE_LINK ${source_dir}/${file}.h ${headers}/${file}.h SYMBOLIC)
  endforeach()
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_include_directories(${target} PUBLIC ${headers})
  target_include_directories(${target} SYSTEM PRIVATE ${PCRE2_INCLUDE_DIR})
  target_link_libraries(${target} PUBLIC Qt6::Core ${PCRE2_LIBRARY})
endfunction()
