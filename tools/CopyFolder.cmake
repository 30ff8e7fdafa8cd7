# Copies every file of the folder SRC into the folder DST.
file(GLOB files "${SRC}/*")
foreach(f ${files})
    file(COPY ${f} DESTINATION ${DST})
endforeach()
