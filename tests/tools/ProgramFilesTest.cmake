# Builds a program folder twice from a copy of data/ in WORK, as the build's program_folder step
# does, and checks which files the second build replaces. Run with -DSOURCE_DIR, -DSCRIPT and
# -DWORK; it never touches the build's own program folder.
cmake_minimum_required(VERSION 3.22)

set(data "${WORK}/data")
set(bin "${WORK}/bin")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${data}")
file(COPY "${SOURCE_DIR}/data/Sailtally.ini" "${SOURCE_DIR}/data/Reports" "${SOURCE_DIR}/data/Help"
     DESTINATION "${data}")

function(build_program_folder outVar)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSRC=${data} -DDST=${bin} -P "${SCRIPT}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the build of the program folder failed: ${err}")
    endif()
    set(${outVar} "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_same a b)
    file(SHA256 "${a}" sumA)
    file(SHA256 "${b}" sumB)
    if(NOT sumA STREQUAL sumB)
        message(SEND_ERROR "${a} differs from ${b}")
    endif()
endfunction()

function(append path text)
    file(APPEND "${path}" "${text}")
endfunction()

build_program_folder(first)
if(NOT first STREQUAL "")
    message(SEND_ERROR "a first build reports: ${first}")
endif()
foreach(path Sailtally.ini Reports/results.xsl Help/Boats.htm)
    expect_same("${data}/${path}" "${bin}/${path}")
endforeach()

# The club adds a report and changes a stylesheet; a new version changes both of those and a
# stylesheet the club did not touch.
append("${bin}/Sailtally.ini" "[Club report]\nBrowse=club.xsl,Results,club.htm,0,1\n")
append("${bin}/Reports/results.xsl" "<!-- the club's own -->\n")
configure_file("${bin}/Sailtally.ini" "${WORK}/club.ini" COPYONLY)
configure_file("${bin}/Reports/results.xsl" "${WORK}/club.xsl" COPYONLY)
append("${data}/Sailtally.ini" "; new version\n")
append("${data}/Reports/results.xsl" "<!-- new version -->\n")
append("${data}/Reports/entries.xsl" "<!-- new version -->\n")

build_program_folder(second)
expect_same("${WORK}/club.ini" "${bin}/Sailtally.ini")
expect_same("${WORK}/club.xsl" "${bin}/Reports/results.xsl")
expect_same("${data}/Reports/entries.xsl" "${bin}/Reports/entries.xsl")
string(REGEX MATCHALL "\n" ends "${second}")
list(LENGTH ends lines)
if(NOT lines EQUAL 2 OR NOT second MATCHES "Kept [^\n]*/Sailtally.ini"
   OR NOT second MATCHES "Kept [^\n]*/Reports/results.xsl")
    message(SEND_ERROR "the second build should name the two kept files, one line each: "
                       "${second}")
endif()

file(REMOVE_RECURSE "${WORK}")
