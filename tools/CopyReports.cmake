file(GLOB files "${SRC}/*")
foreach(f ${files})
    file(COPY ${f} DESTINATION ${DST})
endforeach()
