# Installs the definition file, the stylesheets and the help pages of the folder SRC into the
# program folder DST without ever replacing a file the club has changed there.
# DST/Installed.sha256 records the checksum of each file as it was installed: a file still as
# recorded is brought up to date, a missing file is installed, and any other file is kept and
# named in one line. Deleting a file and building again brings the shipped version back.
cmake_minimum_required(VERSION 3.22)
set(manifest "${DST}/Installed.sha256")

# The record of the last build: parallel lists of paths and their checksums.
set(recordedPaths "")
set(recordedSums "")
if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^([0-9a-f]+)  (.+)$")
            list(APPEND recordedSums "${CMAKE_MATCH_1}")
            list(APPEND recordedPaths "${CMAKE_MATCH_2}")
        endif()
    endforeach()
endif()

file(GLOB reports LIST_DIRECTORIES false RELATIVE "${SRC}" "${SRC}/Reports/*")
file(GLOB help LIST_DIRECTORIES false RELATIVE "${SRC}" "${SRC}/Help/*")
list(SORT reports)
list(SORT help)

set(record "")
foreach(path IN ITEMS Sailtally.ini LISTS reports help)
    set(target "${DST}/${path}")
    file(SHA256 "${SRC}/${path}" shipped)
    set(recorded "")
    list(FIND recordedPaths "${path}" at)
    if(at GREATER -1)
        list(GET recordedSums ${at} recorded)
    endif()
    set(present "")
    if(EXISTS "${target}")
        file(SHA256 "${target}" present)
    endif()

    if(present STREQUAL shipped)
        string(APPEND record "${shipped}  ${path}\n")
    elseif(present STREQUAL "" OR present STREQUAL recorded)
        get_filename_component(folder "${target}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(COPY_FILE "${SRC}/${path}" "${target}")
        string(APPEND record "${shipped}  ${path}\n")
    else()
        # Without a record of it the file may be the club's own work: it is kept all the same.
        message(NOTICE "Kept ${target}, changed since it was installed (delete it and build "
                       "again for the shipped version)")
        if(NOT recorded STREQUAL "")
            string(APPEND record "${recorded}  ${path}\n")
        endif()
    endif()
endforeach()

file(WRITE "${manifest}" "${record}")
